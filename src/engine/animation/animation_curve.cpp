/*
 * Keeps keyframes sorted by time and interpolates between the two that surround the requested
 * time. Every key enters through AddKey, which maintains the order that the binary search in
 * Evaluate depends on.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace px::animation {

namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
}  // namespace

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
    keys_.reserve(keys.size());
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    // Keys at the same time would divide by zero, so they get a flat slope. From (0, 0) to (2, 10)
    // the slope is 5.
    const float slope = span == 0 ? 0 : (endValue - startValue) / span;
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // The upper bound lies after keys of equal time, which keeps those in the order they were
    // added.
    keys_.insert(std::ranges::upper_bound(keys_, key, EarlierKey), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN included
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after the time; the key before it is earlier, so the segment has a length.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    // The two returns above leave a time strictly between the first and last key, so next is
    // neither the beginning nor the end.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // A non-finite tangent would otherwise spread through the sum as infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights: halfway they are 0.5, 0.125, 0.5 and -0.125. Multiplying a tangent by the
    // span turns its slope per second into one per segment.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace px::animation
