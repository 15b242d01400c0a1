/*
 * Draws a small alert dot and makes it pulse by an endless scale tween that runs while the
 * component is enabled.
 */
#include "game/kit/alert_dot.h"

#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/ui/image.h"

namespace px::kit {

// The frequency must be above zero, as the duration divides by it: 1 gives halves of 0.5 s, 2
// gives 0.25 s. The tween's callbacks hold a raw node pointer, so it is bound to the node's
// lifetime.
void Pulse::OnEnabled() {
    scene::Node* node = &GetNode();
    node->SetLocalScale({1, 1});
    // Up and back down make one pulse: each half takes half the period.
    tween_ = GetEngine().Tweens().Play(animation::TweenSettings<Vec2>{
        .get = [node] { return node->LocalScale(); },
        .set = [node](Vec2 scale) { node->SetLocalScale(scale); },
        .to = {settings_.scale, settings_.scale},
        .from = Vec2{1, 1},
        .duration = 0.5f / settings_.frequency,
        .ease = animation::Ease::InOutSine,
        .cycles = animation::Endless,
        .loop = animation::LoopKind::Yoyo,
        .lifetime = node->Lifetime(),
    });
}

void Pulse::OnDisabled() {
    // Stopping mid-swell can leave the node enlarged, hence the reset to 1 that follows.
    tween_.Kill();
    GetNode().SetLocalScale({1, 1});
}

scene::Node& AlertDot(scene::Node& parent, AlertDotSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    node.Add<ui::Image>({.sprite = "ui-alert-dot", .preserveAspect = true, .raycastTarget = false});
    node.Add<Pulse>({});
    return node;
}

}  // namespace px::kit
