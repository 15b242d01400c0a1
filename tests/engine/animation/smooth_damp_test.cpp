/*
 * Checks the damped spring step that moves a value or a point towards a target. The velocity is
 * passed by reference and carried from call to call, so each test inspects it along with the
 * returned position.
 */
#include "engine/animation/smooth_damp.h"

#include <cmath>

#include <gtest/gtest.h>

namespace px::animation {
namespace {

// One step's input, followed by the position and velocity expected after it.
struct DampCase {
    float current, target, velocity, smoothTime, deltaTime, maxSpeed;
    float result, newVelocity;
};

TEST(SmoothDampTest, MatchesTheSpringStepComputedByHand) {
    const float none = std::numeric_limits<float>::infinity();
    // From rest the step grows in proportion to the distance, so limiting 10 to 2 makes the second
    // row a fifth of the first: 0.1726 / 5 = 0.0345.
    const DampCase cases[] = {
        {0, 10, 0, 1, 0.1f, none, 0.17263406f, 3.27578865f},
        {0, 10, 0, 1, 0.1f, 2, 0.03452681f, 0.65515773f},  // the change is limited to 2 × 1
        {5, 0, -3, 0.5f, 1 / 60.0f, none, 4.9429165f, -3.8670135f},
    };
    for (const auto& c : cases) {
        // The call changes the velocity, so it works on a copy of the constant row.
        float velocity = c.velocity;
        EXPECT_NEAR(SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.deltaTime, c.maxSpeed), c.result, 1e-5f);
        EXPECT_NEAR(velocity, c.newVelocity, 1e-5f);
    }
}

TEST(SmoothDampTest, AStepPastTheTargetLandsOnItAndStops) {
    float velocity = 100;
    // At speed 100 a step of 0.1 covers far more than the remaining 0.01, so the result is set to
    // the target itself.
    EXPECT_EQ(SmoothDamp(9.99f, 10, velocity, 1, 0.1f), 10);
    EXPECT_EQ(velocity, 0);
    Vec2 pointVelocity{100, 0};
    EXPECT_EQ(SmoothDamp(Vec2{9.99f, 0}, Vec2{10, 0}, pointVelocity, 1, 0.1f), Vec2(10, 0));
    EXPECT_EQ(pointVelocity, Vec2(0, 0));
}

TEST(SmoothDampTest, AStepWithoutTimeChangesNothing) {
    float velocity = 3;
    EXPECT_EQ(SmoothDamp(2, 10, velocity, 0.3f, 0), 2);
    EXPECT_EQ(velocity, 3);
    Vec2 pointVelocity{1, 1};
    // Distance and time are both zero here, so dividing by either would turn the velocity into
    // NaN.
    EXPECT_EQ(SmoothDamp(Vec2{2, 2}, Vec2{2, 2}, pointVelocity, 0.3f, 0), Vec2(2, 2));
    EXPECT_FALSE(std::isnan(pointVelocity.x));
}

TEST(SmoothDampTest, APointsSpeedLimitAppliesToTheLengthOfItsChange) {
    Vec2 velocity{0, 0};
    // The difference (3, 4) has length 5 and is shortened to 1, giving (0.6, 0.8). Limiting each
    // axis separately would lose the 3 to 4 ratio.
    const Vec2 result = SmoothDamp(Vec2{0, 0}, Vec2{3, 4}, velocity, 1, 0.1f, 1);
    EXPECT_NEAR(result.x, 0.01035804f, 1e-6f);
    EXPECT_NEAR(result.y, 0.01381072f, 1e-6f);
    EXPECT_NEAR(velocity.x, 0.19654732f, 1e-5f);
    EXPECT_NEAR(velocity.y, 0.26206309f, 1e-5f);
}

TEST(SmoothDampTest, ConvergesOnTheTargetOverFrames) {
    float value = 0;
    float velocity = 0;
    // Two seconds of frames are twenty smoothing times.
    for (int frame = 0; frame < 120; ++frame) value = SmoothDamp(value, 1, velocity, 0.1f, 1 / 60.0f, 10);
    EXPECT_NEAR(value, 1, 1e-4f);
}

}  // namespace
}  // namespace px::animation
