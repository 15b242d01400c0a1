#pragma once

#include <limits>

#include "engine/math/rect.h"

namespace px::animation {

// One step of a critically damped spring from current toward target, in single precision. The caller keeps
// velocity between frames (start it at 0). The change is limited to maxSpeed × smoothTime, and the step never
// passes the target: one that would lands on it and stops. A step with no time (deltaTime <= 0) changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

// The same for a point; the speed limit applies to the length of the change.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace px::animation
