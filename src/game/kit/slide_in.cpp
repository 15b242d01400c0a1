/*
 * Each showing takes the node's current position as its resting place, jumps to the offset and
 * tweens back; hiding ends the tween and restores the resting place.
 */
#include "game/kit/slide_in.h"

#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace px::kit {

void SlideIn::OnEnabled() {
    ui::RectTransform* rect = ui::RectOf(GetNode());
    if (!rect) return;
    // Read only here, so a node must be placed before it is shown: a position set while it is
    // shown is replaced by this one on hiding.
    rest_ = rect->AnchoredPosition();
    rect->SetAnchoredPosition(rest_ + settings_.from);
    tween_ = GetEngine().Tweens().Play(animation::TweenSettings<Vec2>{
        .get = [rect] { return rect->AnchoredPosition(); },
        .set = [rect](Vec2 position) { rect->SetAnchoredPosition(position); },
        .to = rest_,
        .from = rest_ + settings_.from,
        .duration = settings_.duration,
        .ease = animation::Ease::OutQuad,
        .lifetime = rect->Lifetime(),
    });
}

void SlideIn::OnDisabled() {
    // Hidden mid-slide, it rests where it belongs, so the next showing starts from the same place.
    tween_.Kill();
    if (ui::RectTransform* rect = ui::RectOf(GetNode())) rect->SetAnchoredPosition(rest_);
}

}  // namespace px::kit
