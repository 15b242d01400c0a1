#pragma once

#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace px::presentation {

// A bar whose fill spans its model's share (0 to 1, cut to that range) of the track's width.
class LoadingFillBar final : public views::ReactiveAssetReferenceComponent<float> {
public:
    struct Settings {
        // Anchored to the track's left edge and stretched over its height.
        scene::Ref<ui::RectTransform> fill;
    };

    explicit LoadingFillBar(Settings settings) : fill_(std::move(settings.fill)) {}

protected:
    bool InvokeOnModelChangedWhenModelIsNull() const override { return true; }
    void OnModelChanged(const float& share) override;

private:
    scene::Ref<ui::RectTransform> fill_;
};

}  // namespace px::presentation
