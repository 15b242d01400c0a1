#pragma once

#include <concepts>

#include "engine/math/rect.h"
#include "engine/render/color.h"

namespace px::animation {

// The value types a tween can drive.
template <typename T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>;

// The value types that can be punched or shaken about where they stand.
template <typename T>
concept Shakeable = std::same_as<T, float> || std::same_as<T, Vec2>;

namespace detail {

inline float Plus(float a, float b) {
    return a + b;
}
inline Vec2 Plus(Vec2 a, Vec2 b) {
    return a + b;
}
inline Color Plus(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Minus(float a, float b) {
    return a - b;
}
inline Vec2 Minus(Vec2 a, Vec2 b) {
    return a - b;
}
inline Color Minus(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline float Times(float a, float s) {
    return a * s;
}
inline Vec2 Times(Vec2 a, float s) {
    return a * s;
}
inline Color Times(const Color& a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// Exact at both ends, so that a finished tween leaves precisely its end value.
template <Tweenable T>
T Mix(const T& from, const T& to, float progress) {
    if (progress == 0) return from;
    if (progress == 1) return to;
    return Plus(from, Times(Minus(to, from), progress));
}

}  // namespace detail
}  // namespace px::animation
