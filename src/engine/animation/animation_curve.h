#pragma once

#include <span>
#include <vector>

namespace px::animation {

// A key of a curve: its value at a time and the slopes (value per second) on its two sides.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

// A value over time through its keys: cubic Hermite between two keys, the first key's value before it and the
// last key's after it. An empty curve is 0 everywhere. An infinite tangent holds the left key's value up to the
// next key (a step).
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time, equal times in the given order.
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    // A straight line from (startTime, startValue) to (endTime, endValue).
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // Flat at both keys: starts and ends slowly.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    std::span<const Keyframe> Keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace px::animation
