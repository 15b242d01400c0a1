#pragma once

namespace px::animation::easing {

// The game's own eases, in single precision; they keep their exact arithmetic, so a caller may compare results.
float EaseOutQuad(float t);
float EaseInQuad(float t);
// 0 when t is exactly 0.
float EaseInExpo(float t);
float EaseInOutSine(float t);
// The third band's bound is tested in double precision.
float EaseOutBounce(float t);
float EaseInOutBounce(float t);

}  // namespace px::animation::easing
