/*
 * Checks conversion from double to int32_t in three rounding modes, where a plain cast would be
 * undefined for values out of range.
 */
#include "core/math/float_to_int.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace px::math {
namespace {

TEST(FloatToInt, RoundsEachWayAndSaturates) {
    struct Case {
        double value;
        int32_t floor, round, ceil;
    };
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Near the
    // top, 2147483647.5 has a floor that still fits, while its ceiling is one too large and
    // clamps. NaN becomes 0.
    for (const Case& c : {
             Case{-2.5, -3, -2, -2},
             Case{2.5, 2, 2, 3},
             Case{3.5, 3, 4, 4},
             Case{-0.0, 0, 0, 0},
             Case{2147483647.5, max, max, max},
             Case{-2147483648.5, min, min, min},
             Case{1e20, max, max, max},
             Case{-1e20, min, min, min},
             Case{INFINITY, max, max, max},
             Case{-INFINITY, min, min, min},
             Case{NAN, 0, 0, 0},
         }) {
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
    }
}

}  // namespace
}  // namespace px::math
