/*
 * Joins curves to setters by property name. Sampling walks the clip's curves, looks each name up
 * in the bindings and hands the evaluated value to the setter found. Both lists hold a name at
 * most once and are searched from the front.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace px::animation {

ClipBindings& ClipBindings::Bind(std::string property, std::function<void(float)> setter) {
    for (auto& [name, existing] : setters_) {
        if (name == property) {
            existing = std::move(setter);
            return *this;
        }
    }
    setters_.emplace_back(std::move(property), std::move(setter));
    return *this;
}

const std::function<void(float)>* ClipBindings::Find(std::string_view property) const {
    for (const auto& [name, setter] : setters_) {
        // An empty function counts as unbound, since calling it in Sample would throw. The pointer
        // leads into setters_, so a later Bind that grows the list invalidates it.
        if (name == property) return setter ? &setter : nullptr;
    }
    return nullptr;
}

AnimationClip& AnimationClip::SetCurve(std::string property, AnimationCurve curve) {
    for (auto& [name, existing] : curves_) {
        if (name == property) {
            existing = std::move(curve);
            return *this;
        }
    }
    curves_.emplace_back(std::move(property), std::move(curve));
    return *this;
}

void AnimationClip::Sample(float time, const ClipBindings& bindings) const {
    // std::clamp needs its upper bound to be no less than its lower one; a length of -1 gives the
    // range 0..0.
    const float clamped = std::clamp(time, 0.0f, std::max(0.0f, length_));
    for (const auto& [property, curve] : curves_) {
        if (const auto* setter = bindings.Find(property)) (*setter)(curve.Evaluate(clamped));
    }
}

const AnimationCurve* AnimationClip::Curve(std::string_view property) const {
    for (const auto& [name, curve] : curves_) {
        if (name == property) return &curve;
    }
    return nullptr;
}

}  // namespace px::animation
