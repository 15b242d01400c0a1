/*
 * Turns normalised time into progress by one closed formula per ease. The in-out forms join two
 * half-size curves at t = 0.5, and the three bounce eases share one helper. Time is not clamped
 * here. Where a formula misses 0 or 1 at an end, that end is returned directly.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace px::animation {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
// The in-out form uses a larger overshoot, about 2.595, because each of its halves is scaled down
// by two.
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;

// Four arcs of the same parabola. Since n equals d squared, the first arc reaches exactly 1 at t =
// 1/d, where the next one begins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Centres the parabola in its band, 1/d to 2/d, where it dips to 0.75; at both edges it is
        // back at 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    // The last arc is centred short of the end so that t = 1 gives 0.015625 + 0.984375 = 1.
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The second half mirrors the first through (0.5, 0.5): t = 0.25 gives 0.125 and t = 0.75
        // gives 0.875. The other power eases do the same.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        // The exponential is still 1/1024 at t = 0, so the exact end is returned instead. OutExpo
        // has the same gap at t = 1.
        case Ease::InExpo: return t == 0 ? 0 : std::exp2(10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        // Keeps the root's argument from going negative, and the result from becoming NaN, when t
        // lies slightly outside 0..1.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - std::pow(-2 * t + 2, 2.0f))) + 1) / 2;
        // Dips below zero before rising: t = 0.5 gives about -0.088.
        case Ease::InBack: return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack:
            return 1 + (BackOvershoot + 1) * std::pow(t - 1, 3.0f) + BackOvershoot * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f
                       ? std::pow(2 * t, 2.0f) * ((BackInOutOvershoot + 1) * 2 * t - BackInOutOvershoot) / 2
                       : (std::pow(2 * t - 2, 2.0f) * ((BackInOutOvershoot + 1) * (t * 2 - 2) + BackInOutOvershoot) +
                          2) /
                             2;
        case Ease::InElastic:
            // Without this the wave would start about 0.0005 below zero.
            if (t == 0 || t == 1) return t;
            return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
        case Ease::InOutElastic:
            if (t == 0 || t == 1) return t;
            // The 11.125 offset puts the sine at -1 when t = 0.5, so both halves meet at 0.5.
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * (2 * Pi / 4.5f))) / 2
                            : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * (2 * Pi / 4.5f)) / 2 + 1;
        // The out bounce played backwards and upside down.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace px::animation
