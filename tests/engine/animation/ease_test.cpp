/*
 * Checks easing both by enum value through Evaluate and by direct calls to the easing functions.
 * The enum test compares the start, middle and end of each listed ease, and a custom curve is
 * tried as an ease of its own. Further tests pin exact float results, down to neighbouring floats
 * on either side of a bounce boundary.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/animation/easing.h"

namespace px::animation {
namespace {

// Pairs an ease with its expected value at half time.
struct EaseCase {
    Ease ease;
    float middle;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneThroughItsMiddle) {
    // An Out ease mirrors its In ease, so their middles add up to 1: cubic gives 0.125 and 0.875.
    // Back and Elastic go outside 0 to 1 on purpose, so results must not be clamped.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
        {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const auto& [ease, middle] : cases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 0.5f), middle, 1e-5f);
    }
}

TEST(EaseTest, ACurveEasesByItsValueOverNormalisedTime) {
    // The curve's value is used as it stands, without rescaling: this ease starts at 0.5 and
    // passes 2 before ending at 1.
    const TweenEase ease = AnimationCurve({{0, 0.5f, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(ease(0), 0.5f);
    EXPECT_FLOAT_EQ(ease(0.5f), 2);
    EXPECT_FLOAT_EQ(ease(1), 1);
}

TEST(EasingTest, MatchesItsTableExactly) {
    using namespace easing;
    EXPECT_EQ(EaseOutQuad(0.25f), 0.4375f);
    EXPECT_EQ(EaseInQuad(0.25f), 0.0625f);
    // The plain power 2^(10(t − 1)) would give about 0.001 at 0, so an exact 0 needs its own case.
    EXPECT_EQ(EaseInExpo(0), 0);
    EXPECT_EQ(EaseInExpo(0.5f), 0.03125f);
    EXPECT_EQ(EaseInExpo(1), 1);
    EXPECT_EQ(EaseInOutSine(0), 0);
    EXPECT_EQ(EaseInOutSine(1), 1);
    EXPECT_NEAR(EaseInOutSine(0.25f), 0.1464466f, 1e-6f);
    EXPECT_EQ(EaseOutBounce(0), 0);
    EXPECT_EQ(EaseOutBounce(1), 1);
    EXPECT_EQ(EaseOutBounce(0.5f), 0.765625f);
    EXPECT_EQ(EaseInOutBounce(0), 0);
    EXPECT_EQ(EaseInOutBounce(0.5f), 0.5f);
    EXPECT_EQ(EaseInOutBounce(1), 1);
    // The first half is the mirrored bounce at half size: (1 − 0.765625) / 2 = 0.1171875.
    EXPECT_EQ(EaseInOutBounce(0.25f), (1 - EaseOutBounce(0.5f)) * 0.5f);
}

TEST(EasingTest, BounceChangesBandWhereTheDoublePrecisionBoundLies) {
    // The bound 2.5 / 2.75 lies between two floats; the lower is still in the third band.
    const float bound = static_cast<float>(2.5 / 2.75);
    // Rounding to float may land on either side of the bound, so this picks the nearest float
    // below it; the next one up is then above it.
    const float below = static_cast<double>(bound) < 2.5 / 2.75 ? bound : std::nextafter(bound, 0.0f);
    const float above = std::nextafter(below, 1.0f);
    const auto third = [](float t) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    };
    const auto fourth = [](float t) {
        t -= 2.625f / 2.75f;
        return 7.5625f * t * t + 0.984375f;
    };
    // Both parabolas reach 1 at the bound, so choosing the wrong band changes the result by
    // rounding at most. That is why the comparison is exact.
    EXPECT_EQ(easing::EaseOutBounce(below), third(below));
    EXPECT_EQ(easing::EaseOutBounce(above), fourth(above));
    EXPECT_EQ(easing::EaseOutBounce(0.75f), third(0.75f));
    EXPECT_EQ(easing::EaseOutBounce(0.95f), fourth(0.95f));
}

}  // namespace
}  // namespace px::animation
