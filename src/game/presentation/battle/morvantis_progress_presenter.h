/*
 * Copies the target's progress to a progress bar whenever that progress reports a change. The bar
 * is looked up again on each report, so a missing one is skipped and the subscription stays.
 */
#pragma once

#include <memory>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "game/domain/target/morvantis_controller.h"
#include "game/kit/progress_bar.h"

namespace px::presentation::battle {

// The level's progress on a bar: it follows the target's Progress exactly, with no smoothing.
class MorvantisProgressPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<target::IMorvantisController>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<kit::ProgressBarView> progressSlider;
    };

    explicit MorvantisProgressPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), slider_(std::move(settings.progressSlider)) {}

protected:
    void OnModelChanged(const std::shared_ptr<target::IMorvantisController>& morvantis) override {
        const target::IMorvantisController* watched = morvantis.get();
        // The float passed in is ignored and the value is read again from the controller. The
        // lambda keeps a bare pointer, so this subscription must end before the controller does.
        ModelSubscriptions() += morvantis->Progress().Subscribe([this, watched](float) {
            if (kit::ProgressBarView* slider = slider_.Get()) slider->SetValue(watched->Progress().Value());
        });
    }

private:
    scene::Ref<kit::ProgressBarView> slider_;
};

}  // namespace px::presentation::battle
