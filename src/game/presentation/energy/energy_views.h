#pragma once

#include <memory>

#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/energy/energy_system.h"
#include "game/presentation/energy/energy_changes.h"

namespace px::presentation::energy {

// Writes the points into its text view as argument 0, at once and at every change.
class EnergyPointsPresenter final : public views::ReactiveAssetReferenceComponent<EnergySystemModel> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::TextView> points;
    };
    explicit EnergyPointsPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), points_(std::move(settings.points)) {}

protected:
    void OnModelChanged(const EnergySystemModel& energySystem) override {
        if (points_) ModelSubscriptions() += points_->Set(energySystem->Energy(), 0);
    }

private:
    scene::Ref<ui_kit::TextView> points_;
};

// The indicator of the top bar under `parent`, in `rect` (620 × 130 at its best): the bolt with the points ("Full"
// at the maximum) or the loop of infinite energy, then the timer ("EnergyTopBar", "EnergyAmount", "EnergyFull",
// "EnergyTimer").
void BuildEnergyIndicator(scene::Node& parent, const std::shared_ptr<px::energy::EnergySystemReactiveAsset>& asset,
                          ui::RectTransform::Settings rect);

// The energy pop-up's body as a panel under `parent`, in `rect` (880 × 560 at its best): "Energy", the points
// ("N energy", "EnergyPopUpAmount"), the time to the next point ("EnergyRefill") and, when full or infinite,
// "Energy is full" ("EnergyMax").
void BuildEnergyOfferPanel(scene::Node& parent, const std::shared_ptr<px::energy::EnergySystemReactiveAsset>& asset,
                           ui::RectTransform::Settings rect);

}  // namespace px::presentation::energy
