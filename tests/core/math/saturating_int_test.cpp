/*
 * Checks that 32-bit addition and subtraction clamp to the range instead of overflowing.
 */
#include "core/math/saturating_int.h"

#include <limits>

#include <gtest/gtest.h>

namespace px::math {
namespace {

TEST(SaturatingInt, StopsAtTheEndsOfTheRange) {
    struct Case {
        int32_t a, b, sum, difference;
    };
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    // The last two rows matter because min has no positive counterpart, so a - b cannot be
    // computed as a + (-b). -1 - min is exactly max and fits; 0 - min is one more and clamps to
    // max.
    for (const Case& c : {
             Case{2, 3, 5, -1},
             Case{max, 1, max, max - 1},
             Case{max, max, max, 0},
             Case{min, -1, min, min + 1},
             Case{min, 1, min + 1, min},
             Case{max, -1, max - 1, max},
             Case{-1, min, min, max},
             Case{0, min, min, max},
         }) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingSubtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

}  // namespace
}  // namespace px::math
