/*
 * Checks the conversion between decibels and linear gain both ways, 20 dB being a factor of ten,
 * and the inputs that count as silence.
 */
#include "engine/audio/decibels.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace px::audio {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(DecibelsTest, ConvertsBothWaysAndTreatsMinus80AsSilence) {
    struct Case {
        float decibels;
        float linear;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{20.0f, 10.0f}, Case{-60.0f, 0.001f}}) {
        EXPECT_NEAR(DecibelsToLinear(c.decibels), c.linear, 1e-4f * c.linear) << c.decibels;
        EXPECT_NEAR(LinearToDecibels(c.linear), c.decibels, 1e-3f) << c.linear;
    }
    // The formula would still give 0.0001 at -80, but the result must be exactly 0.
    for (const float silent : {-80.0f, -144.0f, -std::numeric_limits<float>::infinity(), NaN}) {
        EXPECT_EQ(DecibelsToLinear(silent), 0.0f) << silent;
    }
    // 1e-6 would be -120 dB, and 0 would be minus infinity; both stop at SilentDecibels.
    for (const float silent : {0.0f, -1.0f, 1e-6f, NaN}) EXPECT_EQ(LinearToDecibels(silent), SilentDecibels) << silent;
}

}  // namespace
}  // namespace px::audio
