/*
 * Checks the closed-form maths for buying items whose price changes by a ratio or by a fixed add.
 * The Afford functions turn resources into a count, the Sum functions turn a count into a cost,
 * and one test feeds each sum back to the matching Afford function to prove that they agree at the
 * boundary. Table rows go through ExpectCount for exact counts and ExpectNear for rounded sums,
 * both naming the failing row. The last two tests cover the payback formula and the spread of
 * randomly drawn numbers.
 */
#include "common/big_numbers/big_math.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace px::big_math {
namespace {

using Bd = BigDouble;

const Bd Infinity = Bd::PositiveInfinity();

// Exact for the whole and infinite counts the tables expect; NaN never matches.
void ExpectCount(const Bd& actual, const Bd& expected, const std::string& name) {
    EXPECT_TRUE(actual == expected) << name << ": " << actual.Mantissa() << "e" << actual.Exponent();
}

// Relative equality holds for any infinity against a finite value, so an infinite sum fails first.
void ExpectNear(const Bd& actual, double expected, const std::string& name) {
    EXPECT_TRUE(!Bd::IsInfinity(actual) && actual.Equals(Bd(expected), 1e-12))
        << name << ": " << actual.Mantissa() << "e" << actual.Exponent();
}

// Rows are filled by position, so the field order matters. priceStep is a ratio in the geometric
// test and an add in the arithmetic one.
struct SeriesCase {
    std::string name;
    Bd resources;
    Bd priceStart;
    Bd priceStep;
    Bd owned;
    Bd count;
};

// With a ratio of 2 the prices run 100, 200, 400, 800: 1000 pays for three (700), but with two
// owned it pays only the 400. Halving prices never add up to more than 100 / (1 - 0.5) = 200, so
// 200 buys without end while 170 stops after 100 + 50.
TEST(BigMath, AffordGeometricSeriesCountsWhatTheResourcesBuy) {
    const SeriesCase cases[] = {
        {"rising prices", 1000, 100, 2, 0, 3},
        {"owned items raise the next price", 1000, 100, 2, 2, 1},
        {"exactly the price of three", 700, 100, 2, 0, 3},
        {"a first price that cannot be afforded", 99, 100, 2, 0, 0},
        {"no resources", 0, 100, 2, 0, 0},
        {"a debt", -5000, 100, 2, 0, 0},
        {"huge numbers", Bd(1, 300), Bd(1, 100), 10, 50, 150},
        {"falling prices", 170, 100, 0.5, 0, 2},
        {"falling prices whose whole series is covered", 200, 100, 0.5, 0, Infinity},
        {"a ratio of one", 350, 100, 1, 5, 3},
        {"a ratio of zero", 500, 100, 0, 0, 0},
        {"a negative ratio", 500, 100, -2, 1, 0},
    };
    for (const auto& c : cases) {
        ExpectCount(AffordGeometricSeries(c.resources, c.priceStart, c.priceStep, c.owned), c.count, c.name);
    }
}

// Prices of 10, 15, 20, 25, 30 add up to 100, so 99 buys four and 100 buys five. In the huge row n
// items cost n * n * 1e100, which gives 1e50 for 1e200. Falling from 50 by 10, the total peaks at
// 150, so 200 is never used up and the count is infinite.
TEST(BigMath, AffordArithmeticSeriesCountsWhatTheResourcesBuy) {
    const SeriesCase cases[] = {
        {"rising prices", 99, 10, 5, 0, 4},
        {"exactly the price of five", 100, 10, 5, 0, 5},
        {"exactly the first price", 100, 100, 7, 0, 1},
        {"owned items raise the next price", 100, 10, 5, 2, 3},
        {"a first price that cannot be afforded", 9, 10, 5, 0, 0},
        {"a small debt", -5, 10, 5, 0, 0},
        {"a large debt", -500, 10, 5, 0, 0},
        {"huge numbers", Bd(1, 200), Bd(1, 100), Bd(2, 100), 0, Bd(1, 50)},
        {"falling prices", 100, 50, -10, 0, 2},
        {"falling prices that turn into gains", 200, 50, -10, 0, Infinity},
        {"an add of zero", 100, 30, 0, 7, 3},
    };
    for (const auto& c : cases) {
        ExpectCount(AffordArithmeticSeries(c.resources, c.priceStart, c.priceStep, c.owned), c.count, c.name);
    }
}

struct SumCase {
    std::string name;
    Bd items;
    Bd priceStart;
    Bd priceStep;
    Bd owned;
    double sum;
};

// Owned items shift the starting price: after two owned at ratio 2 the next two cost 400 + 800 =
// 1200. At ratio -1 the prices are 100 and -100, which cancel to 0.
TEST(BigMath, SumGeometricSeriesPricesTheNextItems) {
    const SumCase cases[] = {
        {"rising prices", 3, 100, 2, 0, 700},
        {"after two owned", 2, 100, 2, 2, 1200},
        {"none", 0, 100, 2, 4, 0},
        {"falling prices", 3, 100, 0.5, 0, 175},
        {"a ratio of one", 3, 100, 1, 5, 300},
        {"a ratio of zero: only the first costs", 3, 100, 0, 0, 100},
        {"a negative ratio alternates the prices", 2, 100, -1, 0, 0},
    };
    for (const auto& c : cases) {
        ExpectNear(SumGeometricSeries(c.items, c.priceStart, c.priceStep, c.owned), c.sum, c.name);
    }
}

// Five items cost 10 + 15 + 20 + 25 + 30 = 100; with two owned, the next three cost 20 + 25 + 30 =
// 75.
TEST(BigMath, SumArithmeticSeriesPricesTheNextItems) {
    const SumCase cases[] = {
        {"rising prices", 5, 10, 5, 0, 100},  {"after two owned", 3, 10, 5, 2, 75},   {"none", 0, 10, 5, 2, 0},
        {"an add of zero", 4, 30, 0, 9, 120}, {"falling prices", 3, 50, -10, 0, 120},
    };
    for (const auto& c : cases) {
        ExpectNear(SumArithmeticSeries(c.items, c.priceStart, c.priceStep, c.owned), c.sum, c.name);
    }
}

TEST(BigMath, ResourcesMeetingATotalExactlyBuyThatMany) {
    // The closed forms round through a logarithm or a square root, which can land just below a whole count.
    for (int owned = 0; owned < 30; owned += 7) {
        for (int count = 1; count < 40; ++count) {
            // At ratio 0.5 a total for 39 items lies within about 2e-12 of the sum of the endless
            // series. A looser tolerance when deciding that the whole series is covered would
            // answer infinity instead of 39.
            for (const double ratio : {1.15, 2.0, 0.9, 0.5}) {
                const Bd total = SumGeometricSeries(count, 10, ratio, owned);
                ASSERT_TRUE(AffordGeometricSeries(total, 10, ratio, owned) == Bd(count))
                    << "ratio " << ratio << ", " << owned << " owned, " << count;
            }
            // An add of 0 keeps the price at 100, a case where a formula that divides by the add
            // has no answer.
            for (const double add : {7.0, 0.5, 0.0}) {
                const Bd total = SumArithmeticSeries(count, 100, add, owned);
                ASSERT_TRUE(AffordArithmeticSeries(total, 100, add, owned) == Bd(count))
                    << "add " << add << ", " << owned << " owned, " << count;
            }
        }
    }
}

TEST(BigMath, EfficiencyOfPurchase) {
    // Saving takes 100 / 10 = 10 and paying back takes 100 / 5 = 20, together 30.
    ExpectNear(EfficiencyOfPurchase(100, 10, 5), 30, "saving and paying back");
    ExpectCount(EfficiencyOfPurchase(100, 0, 5), Infinity, "no income to save from");
    ExpectCount(EfficiencyOfPurchase(100, 10, 0), Infinity, "a purchase that adds nothing");
    // A cost of zero has to be handled before the divisions, since 0 / 0 would give NaN rather
    // than zero.
    ExpectCount(EfficiencyOfPurchase(0, 0, 0), Bd::Zero(), "free");
}

TEST(BigMath, RandomBigDoubleSpansBothSignsAndTheExponentRange) {
    // The fixed seed keeps the draws the same from run to run, so the statistical bounds below
    // don't fail by chance.
    Random random(7);
    int zeros = 0;
    int wholes = 0;
    int negatives = 0;
    int64_t lowest = 0;
    int64_t highest = 0;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) {
        const Bd value = RandomBigDouble(random, 50);
        // Zero has no mantissa in [1, 10), so it is counted and kept away from the range checks.
        if (value == Bd::Zero()) {
            ++zeros;
            continue;
        }
        ASSERT_GE(std::fabs(value.Mantissa()), 1);
        ASSERT_LT(std::fabs(value.Mantissa()), 10);
        // A mantissa drawn as 10 or below 1 moves the exponent when it is normalised.
        ASSERT_LE(value.Exponent(), 51);
        // Allows a mantissa drawn below 1 to move the exponent down by up to eight places from
        // -50.
        ASSERT_GE(value.Exponent(), -58);
        lowest = std::min(lowest, value.Exponent());
        highest = std::max(highest, value.Exponent());
        if (value.Mantissa() == std::trunc(value.Mantissa())) ++wholes;
        if (value.Mantissa() < 0) ++negatives;
    }
    // One draw in twenty should be zero: 1000 of 20000, give or take 200.
    EXPECT_NEAR(zeros, Draws / 20, Draws / 100);
    EXPECT_NEAR(negatives, (Draws - zeros) / 2, Draws / 50);
    EXPECT_GT(wholes, Draws / 12);
    // One short of the limit of 50 on either side, so the draws need not hit the very ends.
    EXPECT_LE(lowest, -49);
    EXPECT_GE(highest, 49);
}

}  // namespace
}  // namespace px::big_math
