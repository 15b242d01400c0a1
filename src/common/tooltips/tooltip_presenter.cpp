/*
 * Each frame turns the anchor's position into a screen pixel, then into the parent's local space,
 * and places the view from there. A step without a result leaves the view at its last place. The
 * text is written only when the model changes.
 */
#include "common/tooltips/tooltip_presenter.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace px::tooltips {

Vec2 PlaceTooltip(Vec2 anchorPoint, Vec2 offset, Vec2 parentSize, Vec2 viewSize) {
    const Vec2 p = offset + anchorPoint;
    // A parent of 800x600 and a view of 200x100 give 300x250, so an x of 350 becomes 300. A view
    // larger than its parent gets 0 and sits at the centre on that axis; without the max, clamp
    // would receive reversed bounds.
    const Vec2 h = glm::max(parentSize * 0.5f - viewSize * 0.5f, Vec2(0, 0));
    return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y)};
}

void TooltipPresenter::OnModelChanged(const std::shared_ptr<Tooltip>& tooltip) {
    tooltip_ = tooltip;
    if (settings_.textView) settings_.textView->SetText(tooltip->Text());
}

std::optional<Vec2> TooltipPresenter::AnchorPixel(scene::Node& anchor) const {
    if (const auto* rect = anchor.Get<ui::RectTransform>()) {
        if (auto pixels = rect->PixelRect()) return pixels->Center();
        // A UI anchor without a pixel rectangle does not fall back to the camera.
        return std::nullopt;
    }
    if (!settings_.activeCamera) return std::nullopt;
    const scene::Ref<world::Camera2D> camera = settings_.activeCamera.Value();
    if (!camera) return std::nullopt;
    return camera->WorldToScreen(anchor.WorldPosition());
}

void TooltipPresenter::LateUpdate() {
    if (!tooltip_ || !tooltip_->GetSceneAnchor()) return;
    const scene::Ref<scene::Node> anchor = tooltip_->GetSceneAnchor()->Value();
    auto* view = GetNode().Get<ui::RectTransform>();
    scene::Node* parentNode = GetNode().Parent();
    auto* parent = parentNode != nullptr ? parentNode->Get<ui::RectTransform>() : nullptr;
    if (!anchor || view == nullptr || parent == nullptr) return;
    const std::optional<Vec2> pixel = AnchorPixel(*anchor);
    if (!pixel) return;
    const std::optional<Vec2> local = parent->PixelToLocal(*pixel);
    if (!local) return;
    // Local points count from the parent's local origin, which need not be its centre: 700 in a
    // rectangle from 0 to 800 becomes 300.
    const Vec2 fromCentre = *local - parent->LocalRect().Center();
    view->SetAnchoredPosition(PlaceTooltip(fromCentre, tooltip_->OffsetFromAnchor(), parent->Size(), view->Size()));
}

}  // namespace px::tooltips
