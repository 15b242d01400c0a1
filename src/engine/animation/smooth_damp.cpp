/*
 * Moves a value towards a target like a critically damped spring, one time step per call. The
 * caller keeps the velocity and passes it back each time, as it carries the motion between calls.
 * The vector form follows the same steps, but limits and tests the motion along its direction.
 */
#include "engine/animation/smooth_damp.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace px::animation {

namespace {

struct Spring {
    float omega;
    float decay;
};

Spring SpringFor(float smoothTime, float deltaTime) {
    // The lower bound keeps a zero smooth time from dividing by zero.
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x): x = 1 gives 0.3683 against 0.3679.
    return {omega, 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // With no time the result is the current value, and the overshoot rule would divide by zero.
    if (!(deltaTime > 0)) return current;
    const Spring spring = SpringFor(smoothTime, deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    // Limits the speed by shortening the gap the spring sees: a maxSpeed of 10 and smoothTime of
    // 0.5 allow at most 5.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float temp = (velocity + spring.omega * change) * deltaTime;
    velocity = (velocity - spring.omega * temp) * spring.decay;
    float result = (current - change) + (change + temp) * spring.decay;
    // Positive only when the result has passed the target: from 0 to 10, a result of 10.5 gives 10
    // × 0.5. It then lands on the target with zero velocity.
    if ((target - current) * (result - target) > 0) {
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0)) return current;
    const Spring spring = SpringFor(smoothTime, deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    Vec2 change = current - target;
    const float length = glm::length(change);
    // Scaling the whole vector keeps its direction, which clamping each axis would bend.
    if (length > maxChange) change *= maxChange / length;
    const Vec2 temp = (velocity + spring.omega * change) * deltaTime;
    velocity = (velocity - spring.omega * temp) * spring.decay;
    Vec2 result = (current - change) + (change + temp) * spring.decay;
    // The dot product takes the place of the sign test: positive means the step went beyond the
    // target.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

}  // namespace px::animation
