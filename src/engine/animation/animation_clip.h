#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_curve.h"

namespace px::animation {

// Where a clip's properties go when it is sampled: a setter per property name ("position.x", "scale", "alpha",
// "rotation", ...). A property nobody bound is skipped.
class ClipBindings {
public:
    ClipBindings& Bind(std::string property, std::function<void(float)> setter);
    const std::function<void(float)>* Find(std::string_view property) const;

private:
    std::vector<std::pair<std::string, std::function<void(float)>>> setters_;
};

// Keyframed curves over a length of time, one per property, sampled together.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    // A second curve for the same property replaces the first.
    AnimationClip& SetCurve(std::string property, AnimationCurve curve);

    // Writes every bound property at the time, clamped to 0..length, in the order the curves were set.
    void Sample(float time, const ClipBindings& bindings) const;

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    const AnimationCurve* Curve(std::string_view property) const;

private:
    std::string name_;
    float length_ = 0;
    std::vector<std::pair<std::string, AnimationCurve>> curves_;
};

}  // namespace px::animation
