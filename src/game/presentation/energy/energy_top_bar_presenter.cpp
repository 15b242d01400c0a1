/*
 * Picks one of three displays (infinite, below maximum, full) from the energy system's current
 * state whenever a sampled change arrives.
 */
#include "game/presentation/energy/energy_top_bar_presenter.h"

#include <memory>
#include <utility>

namespace px::presentation::energy {

namespace {

// Lets a layout leave out an indicator: an unset reference is skipped.
void Show(const scene::Ref<scene::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void EnergyTopBarPresenter::OnModelChanged(const EnergySystemModel& energySystem) {
    ModelSubscriptions() += SampledEnergyChanges(*energySystem).Subscribe([this](const rx::Unit&) { UpdateView(); });
}

void EnergyTopBarPresenter::UpdateView() {
    const EnergySystemModel& energySystem = Model().Value();
    if (!energySystem) return;
    const bool infinite = energySystem->HasInfiniteEnergy().Value();
    // With a maximum of 5 and no window, 3 points give the finite mark with the timer, and 5 give
    // the finite and full marks without it.
    const bool belowMax = energySystem->Energy().Value() < energySystem->Config().maxEnergy;
    Show(settings_.infiniteIndicator, infinite);
    Show(settings_.finiteIndicator, !infinite);
    Show(settings_.fullIndicator, !infinite && !belowMax);
    if (!settings_.timer) return;
    // This condition is the exact opposite of the full mark's, so the two are never shown together
    // and can share one place in the layout.
    settings_.timer->GetNode().SetActive(infinite || belowMax);
    // The window is tested first, so below the maximum its remaining time takes precedence over
    // the next refill.
    if (infinite) {
        settings_.timer->SetTimespan(energySystem->GetTimeUntilInfiniteEnergyEnds());
    } else if (belowMax) {
        settings_.timer->SetTimespan(energySystem->GetTimeToNextRefill());
    }
}

}  // namespace px::presentation::energy
