/*
 * Computes a small set of eases straight from t, without clamping it. EaseInOutBounce builds both
 * of its halves from EaseOutBounce.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace px::animation::easing {

float EaseOutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

float EaseInQuad(float t) {
    return t * t;
}

float EaseInExpo(float t) {
    // At t = 0 the power would still be 1/1024.
    return t == 0 ? 0 : std::exp2(10 * t - 10);
}

float EaseInOutSine(float t) {
    return (std::cos(std::numbers::pi_v<float> * t) - 1) * -0.5f;
}

float EaseOutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    // Rounding this bound to float could send a value next to it to the other arc and change the
    // result.
    if (static_cast<double>(t) < 2.5 / 2.75) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float EaseInOutBounce(float t) {
    // At t = 0.25 the bounce is read at 0.5, giving 0.765625, and the result is 0.1171875.
    return t < 0.5f ? (1 - EaseOutBounce(1 - 2 * t)) * 0.5f : (EaseOutBounce(2 * t - 1) + 1) * 0.5f;
}

}  // namespace px::animation::easing
