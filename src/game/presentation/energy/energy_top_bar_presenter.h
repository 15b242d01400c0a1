#pragma once

#include <memory>

#include "common/ui/time_spans/time_span_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/domain/energy/energy_system.h"
#include "game/presentation/energy/energy_changes.h"

namespace px::presentation::energy {

// The top bar's energy indicator: during an infinite-energy window its own mark and the time the window has left;
// below the maximum the points' mark and the time to the next point; at the maximum the points' mark with the full
// mark and no timer. Redraws at the update after any change of the points or the window, so first one frame after
// the model arrives.
class EnergyTopBarPresenter final : public views::ReactiveAssetReferenceComponent<EnergySystemModel> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<scene::Node> fullIndicator;
        scene::Ref<scene::Node> infiniteIndicator;
        scene::Ref<scene::Node> finiteIndicator;
        // Should tick down by itself.
        scene::Ref<ui_kit::TimeSpanView> timer;
    };
    explicit EnergyTopBarPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    void UpdateView();

protected:
    void OnModelChanged(const EnergySystemModel& energySystem) override;

private:
    Settings settings_;
};

}  // namespace px::presentation::energy
