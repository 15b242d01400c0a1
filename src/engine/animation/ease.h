#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/animation_curve.h"

namespace px::animation {

// The standard eases, from normalised time 0..1 to progress; every one maps 0 to 0 and 1 to 1. Back and elastic
// leave 0..1 on the way.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float Evaluate(Ease ease, float t);

// What a tween eases by: a standard ease, or a curve read over normalised time, so that a tween from a to b
// is at a + (b − a) × curve(t). Cheap to copy: a curve is shared, never changed.
class TweenEase {
public:
    TweenEase(Ease ease = Ease::OutQuad) : ease_(ease) {}  // NOLINT(google-explicit-constructor)
    TweenEase(AnimationCurve curve)                        // NOLINT(google-explicit-constructor)
        : curve_(std::make_shared<const AnimationCurve>(std::move(curve))) {}

    float operator()(float t) const { return curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t); }

private:
    Ease ease_ = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve_;
};

}  // namespace px::animation
