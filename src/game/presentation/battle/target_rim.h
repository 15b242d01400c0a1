#pragma once

#include <cmath>

#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::presentation::battle {

// The crystal's upper rim, where what happens on the crystal is told in words: a number or a word put there rises
// away from the crystal instead of over its heart.
struct TargetRim {
    // Its position is the crystal's centre and its scale the crystal's.
    scene::Ref<scene::Node> scaleTarget;
    // World units from the centre at scale 1.
    float radius = 0;

    // The rim point toward `world`, mirrored onto the upper half; `world` itself without a crystal.
    Vec2 Above(Vec2 world) const {
        const scene::Node* target = scaleTarget.Get();
        if (!target) return world;
        const Vec2 centre = target->WorldPosition();
        Vec2 direction = world - centre;
        direction.y = std::abs(direction.y);
        const float length = std::hypot(direction.x, direction.y);
        direction = length > 1e-5f ? direction / length : Vec2{0, 1};
        return centre + direction * (radius * target->LocalScale().x);
    }
};

}  // namespace px::presentation::battle
