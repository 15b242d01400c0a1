#pragma once

#include <memory>

#include "common/ui/text/text_view.h"
#include "common/ui/time_spans/time_span_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/presentation/energy/energy_changes.h"

namespace px::presentation::energy {

// The energy pop-up's body: the points, the time to the next point and the full mark, shown while the points are at
// the maximum or a window of infinite energy runs. Redraws like the top bar.
class EnergyOfferPopUp final : public views::ReactiveAssetReferenceComponent<EnergySystemModel> {
public:
    struct Settings {
        ModelSettings model;
        // Argument 0: the points.
        scene::Ref<ui_kit::TextView> energyAmountTextView;
        // Should tick down by itself.
        scene::Ref<ui_kit::TimeSpanView> refillTimeSpanView;
        scene::Ref<scene::Node> maxLivesView;
    };
    static constexpr const char* SinkName = "energy-offer-pop-up";
    static constexpr const char* FaucetName = "energy-offer-pop-up";
    static constexpr const char* FaucetNameAd = "energy-offer-pop-up-ad";

    explicit EnergyOfferPopUp(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    void UpdateView();

protected:
    void OnModelChanged(const EnergySystemModel& energySystem) override;

private:
    Settings settings_;
};

}  // namespace px::presentation::energy
