/*
 * Each sampled signal redraws the whole body from the energy system's current state, so no view
 * depends on which property changed.
 */
#include "game/presentation/energy/energy_offer_pop_up.h"

#include <utility>

namespace px::presentation::energy {

void EnergyOfferPopUp::OnModelChanged(const EnergySystemModel& energySystem) {
    ModelSubscriptions() += SampledEnergyChanges(*energySystem).Subscribe([this](const rx::Unit&) { UpdateView(); });
}

void EnergyOfferPopUp::UpdateView() {
    const EnergySystemModel& energySystem = Model().Value();
    // The model slot can hold null, as when its owner withdraws the system, and then the last
    // drawn state stays.
    if (!energySystem) return;
    if (settings_.energyAmountTextView) settings_.energyAmountTextView->Set(energySystem->Energy().Value(), 0);
    if (settings_.refillTimeSpanView) settings_.refillTimeSpanView->SetTimespan(energySystem->GetTimeToNextRefill());
    if (settings_.maxLivesView) {
        // With a maximum of 5, the mark shows at 5 points or more, and at 2 points only while a
        // window runs.
        settings_.maxLivesView->SetActive(energySystem->HasInfiniteEnergy().Value() ||
                                          energySystem->Energy().Value() >= energySystem->Config().maxEnergy);
    }
}

}  // namespace px::presentation::energy
