/*
 * Bobs a node up and down around local y 0 with an endless tween that runs while the component is
 * enabled.
 */
#include "game/presentation/ships/ship_hover.h"

#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"

namespace px::presentation::ships {

void ShipHover::OnEnabled() {
    scene::Node* node = &GetNode();
    // Starts at the low end, since the tween names only its upper end.
    node->SetLocalPosition({node->LocalPosition().x, -settings_.height / 2});
    // One leg takes half the period, so up and back fill a whole one.
    const float half = settings_.period / 2;
    hover_ = GetEngine().Tweens().Play(animation::TweenSettings<float>{
        .get = [node] { return node->LocalPosition().y; },
        .set = [node](const float& y) { node->SetLocalPosition({node->LocalPosition().x, y}); },
        .to = settings_.height / 2,
        .duration = half,
        .ease = animation::Ease::InOutSine,
        .delay = GetEngine().GetRandom().Range(0.0f, half),
        .cycles = animation::Endless,
        .loop = animation::LoopKind::Yoyo,
        .lifetime = node->Lifetime()});
}

void ShipHover::OnDisabled() {
    hover_.Stop();
}

}  // namespace px::presentation::ships
