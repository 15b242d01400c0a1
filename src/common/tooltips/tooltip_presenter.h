#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/tooltips/tooltip.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/math/rect.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"
#include "engine/world/camera_2d.h"

namespace px::tooltips {

// Where a tooltip goes in its parent rectangle, from the parent's centre: the anchor's point plus the offset,
// pushed inward so that the whole view stays inside the parent.
Vec2 PlaceTooltip(Vec2 anchorPoint, Vec2 offset, Vec2 parentSize, Vec2 viewSize);

// Shows one tooltip and follows its anchor every frame. The view is a RectTransform anchored at its parent's
// centre. A UI anchor is followed by its rectangle's centre; a world anchor through the camera in `camera`
// (none: it stays where it is). A destroyed anchor leaves the view where it was.
class TooltipPresenter final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<Tooltip>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Label> textView;
        reactive_assets::AssetOf<scene::Ref<world::Camera2D>> activeCamera;
    };

    explicit TooltipPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<Tooltip>& tooltip) override;
    void OnModelChangedToNull() override { tooltip_ = nullptr; }
    void LateUpdate() override;

private:
    std::optional<Vec2> AnchorPixel(scene::Node& anchor) const;

    Settings settings_;
    std::shared_ptr<Tooltip> tooltip_;
};

}  // namespace px::tooltips
