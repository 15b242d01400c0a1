#pragma once

#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "game/kit/progress_bar.h"

namespace px::presentation {

// Shows its model, a share from 0 to 1, on the kit's progress bar.
class LoadingFillBar final : public views::ReactiveAssetReferenceComponent<float> {
public:
    struct Settings {
        scene::Ref<kit::ProgressBarView> bar;
    };

    explicit LoadingFillBar(Settings settings) : bar_(std::move(settings.bar)) {}

protected:
    bool InvokeOnModelChangedWhenModelIsNull() const override { return true; }
    void OnModelChanged(const float& share) override;

private:
    scene::Ref<kit::ProgressBarView> bar_;
};

}  // namespace px::presentation
