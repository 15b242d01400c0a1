/*
 * Evaluates animation curves against values worked out by hand. Each key gives a time, a value and
 * the slopes arriving at and leaving it, and the tests cover keys, the spans between them, times
 * outside them and degenerate input.
 */
#include "engine/animation/animation_curve.h"

#include <limits>

#include <gtest/gtest.h>

namespace px::animation {
namespace {

TEST(AnimationCurveTest, PassesThroughItsKeysAndHoldsOutsideThem) {
    // Given out of order: the curve sorts them.
    const AnimationCurve curve({{2, 5, 0, 0}, {0, 1, 0, 0}, {1, 3, 2, 2}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 5);
    // Hermite at the middle of the first segment: (1 + 3) / 2 + (0 − 2) / 8.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.75f);
}

TEST(AnimationCurveTest, HelpersMakeALineAndAnEaseInOut) {
    const auto line = AnimationCurve::Linear(0, 2, 4, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 4);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 8);
    const auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // Flat slopes at both ends make the cubic 3t² − 2t³, which at 0.25 is 0.1875 − 0.03125 =
    // 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
}

TEST(AnimationCurveTest, EdgeCasesGiveFiniteValues) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({{1, 4, 0, 0}}).Evaluate(0), 4);
    // NaN compares false with every key time, yet the first value must come back rather than NaN.
    EXPECT_EQ(AnimationCurve::Linear(0, 1, 1, 2).Evaluate(std::numeric_limits<float>::quiet_NaN()), 1);
    const float step = std::numeric_limits<float>::infinity();
    // An infinite leaving slope makes a step: the value stays 1 until the next key is reached.
    const AnimationCurve stepped({{0, 1, 0, step}, {1, 2, 0, 0}});
    EXPECT_EQ(stepped.Evaluate(0.5f), 1);
    EXPECT_EQ(stepped.Evaluate(1), 2);
}

}  // namespace
}  // namespace px::animation
