/*
 * Checks the core of BigDouble, a double mantissa with an int64 exponent: normalising, arithmetic,
 * conversion to double, ordering, equality, hashing and raw bytes. Many tests look at the stored
 * pair rather than the value, because rounding and the exponent kept by zero, NaN or an infinity
 * are part of what is promised. FromMantissaExponentNoNormalize builds the pairs that ordinary
 * construction would change.
 */
#include "common/big_numbers/big_double.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

namespace px {
namespace {

using Bd = BigDouble;

// Compares with exact double equality, so an error in the last bit fails. The one thing it lets
// pass is the sign of a zero, as 0.0 == -0.0.
void ExpectFields(const Bd& value, double mantissa, int64_t exponent) {
    EXPECT_EQ(value.Mantissa(), mantissa);
    EXPECT_EQ(value.Exponent(), exponent);
}

TEST(BigDouble, ConstructionNormalises) {
    ExpectFields(Bd(250.0), 2.5, 2);
    ExpectFields(Bd(-0.05), -5, -2);
    ExpectFields(Bd(0.0), 0, 0);
    ExpectFields(Bd(-0.0), 0, 0);
    // 0.1f widened to a double is not 0.1, so the expected mantissa starts from the same widened
    // value.
    ExpectFields(Bd(0.1f), static_cast<double>(0.1f) * 10, -1);
    // The smallest positive double is about 4.94 × 10^-324, and its mantissa comes out as exactly
    // 5.
    ExpectFields(Bd(std::numeric_limits<double>::denorm_min()), 5, -324);
    // No correction step: the division lands just below 1.
    ExpectFields(Bd(999.9999999999999), 0.9999999999999999, 3);
    EXPECT_TRUE(Bd::IsNaN(Bd(std::nan(""))));
    EXPECT_EQ(Bd(std::nan("")).Exponent(), std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(Bd::IsPositiveInfinity(Bd(INFINITY)));
}

TEST(BigDouble, NormalisingFindsThePowerOfTenAsTheLogarithmDoes) {
    // Beside every power of ten, where a shortcut past the logarithm could pick the neighbouring power.
    for (int power = -320; power <= 307; ++power) {
        const double exact = std::pow(10.0, power);
        double x = exact;
        // Starts four doubles below the power, and the next loop takes eight steps: four values
        // below, the power itself and three above. Each is also tried negated and about 2 × 10^-9
        // to either side.
        for (int i = 0; i < 4; ++i) x = std::nextafter(x, 0.0);
        for (int i = 0; i < 8; ++i, x = std::nextafter(x, INFINITY)) {
            for (const double value : {x, -x, x * (1 + 2e-9), x * (1 - 2e-9)}) {
                // The expected exponent includes the logarithm's own rounding. Just below a power
                // of ten log10 can round up to a whole number, which is how 999.9999999999999 gets
                // exponent 3 and a mantissa under 1.
                const auto expected = static_cast<int64_t>(std::floor(std::log10(std::fabs(value))));
                const Bd normalised(value);
                // ASSERT stops at the first mismatch, as the loops make 628 × 8 × 4 = 20,096
                // checks.
                ASSERT_EQ(normalised.Exponent(), expected) << value;
            }
        }
    }
}

TEST(BigDouble, AdditionRoundsToFourteenDecimalsOfTheLargerExponent) {
    // The smaller operand is shifted to the larger exponent first: 18 becomes 0.18 × 10^2, and
    // 2.99 + 0.18 = 3.17.
    ExpectFields(Bd(299) + Bd(18), 3.17, 2);
    ExpectFields(Bd(1) + Bd(2), 3, 0);
    ExpectFields(Bd(5) - Bd(5), 0, 0);
    ExpectFields(Bd(9.99, 2) + Bd(0.1), 9.991, 2);
    ExpectFields(Bd(1, 20) + Bd(500), 1, 20);
    ExpectFields(Bd(1, 20) + Bd(1, 3), 1, 20);
    // Beside 10^14, a 1 is 10^-14 of the mantissa, the last decimal kept. Beside 10^15 it is
    // 10^-15 and rounds away.
    ExpectFields(Bd(1e14) + Bd(1), 1.0000000000000100, 14);
    ExpectFields(Bd(1e15) + Bd(1), 1, 15);
    // Sums round half to even: 0.5 × 10^-14 of the larger exponent drops, 1.5 rounds up to 2.
    ExpectFields(Bd(1) + Bd(5, -15), 1, 0);
    ExpectFields(Bd(1) + Bd(1.5, -14), 1.00000000000002, 0);
    EXPECT_TRUE(Bd::IsNaN(Bd::PositiveInfinity() + Bd::NegativeInfinity()));
    EXPECT_TRUE(Bd::IsNegativeInfinity(Bd::NegativeInfinity() + Bd(1, 400)));
    EXPECT_TRUE(Bd::IsNaN(Bd::NaN() + Bd(1)));
}

TEST(BigDouble, ExponentsTooFarApartForAnInt64StayApart) {
    // Their difference does not fit 64 bits; the larger one wins instead of indexing outside the power table.
    const Bd huge = Bd::FromMantissaExponentNoNormalize(1, std::numeric_limits<int64_t>::max() - 1);
    const Bd tiny = Bd::FromMantissaExponentNoNormalize(1, std::numeric_limits<int64_t>::min() + 1);
    // Both orders are tried, since the larger exponent may stand on either side.
    ExpectFields(huge + tiny, 1, std::numeric_limits<int64_t>::max() - 1);
    ExpectFields(tiny + huge, 1, std::numeric_limits<int64_t>::max() - 1);
}

TEST(BigDouble, MultiplicationAndDivision) {
    // 2 × 5 = 10 is out of the mantissa's range and is normalised to 1 × 10^1.
    ExpectFields(Bd(2) * Bd(5), 1, 1);
    ExpectFields(Bd(1) / Bd(3), 3.333333333333333, -1);
    // A zero product takes exponent 0 and does not keep the 400.
    ExpectFields(Bd(0) * Bd(1, 400), 0, 0);
    EXPECT_TRUE(Bd::IsPositiveInfinity(Bd(1) / Bd(0)));
    EXPECT_TRUE(Bd::IsNaN(Bd(0) / Bd(0)));
    // NaN's exponent is the lowest int64: combining it wraps instead of overflowing.
    EXPECT_EQ((Bd::NaN() * Bd(1, -1)).Exponent(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Bd::Reciprocate(Bd::NaN()).Exponent(), std::numeric_limits<int64_t>::min());
}

TEST(BigDouble, ToDouble) {
    // The largest double is about 1.8 × 10^308, so 10^309 overflows to infinity. 10^-325 is less
    // than half of the smallest positive double and becomes 0.
    EXPECT_EQ(Bd(1, 309).ToDouble(), INFINITY);
    EXPECT_EQ(Bd(-1, 309).ToDouble(), -INFINITY);
    EXPECT_EQ(Bd(1, -325).ToDouble(), 0.0);
    EXPECT_EQ(Bd::FromMantissaExponentNoNormalize(5, -324).ToDouble(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(Bd(1.2345, 4).ToDouble(), 12345.0);
    EXPECT_EQ(Bd(1.5, -1).ToDouble(), 1.5 * 0.1);  // no rounding below 1
    // An infinite mantissa stays infinite whatever its exponent (5000 / 0 has exponent 3, 1 / 10^-400 / 0 -400).
    EXPECT_EQ((Bd(5000) / Bd(0)).ToDouble(), INFINITY);
    EXPECT_EQ(Bd::FromMantissaExponentNoNormalize(-INFINITY, -400).ToDouble(), -INFINITY);
}

TEST(BigDouble, OrderingOperatorsAndCompareToAgree) {
    const Bd nan = Bd::NaN();
    for (const Bd& other : {Bd(1), nan, Bd::PositiveInfinity()}) {
        EXPECT_FALSE(nan < other);
        EXPECT_FALSE(nan <= other);
        EXPECT_FALSE(nan > other);
        EXPECT_FALSE(other >= nan);
        EXPECT_FALSE(nan == other);
    }
    EXPECT_TRUE(nan != nan);
    EXPECT_TRUE(Bd::IsNaN(Bd::Max(nan, 1)));
    EXPECT_TRUE(Bd::IsNaN(Bd::Min(1, nan)));
    // CompareTo is a total order, unlike the operators: NaN comes before 1 and equals itself.
    EXPECT_EQ(nan.CompareTo(Bd(1)), -1);
    EXPECT_EQ(nan.CompareTo(nan), 0);
    EXPECT_EQ(Bd(0).CompareTo(Bd(-7)), 1);

    // Ascending, infinities at the ends; every pair must order the same by the operators and by CompareTo.
    const std::vector<Bd> ascending{
        Bd::NegativeInfinity(), Bd(-1, 50), Bd(-3e4), Bd(-2e4), Bd(-5), Bd(0), Bd(5), Bd(2e1), Bd(1e10), Bd(1, 400),
        Bd::PositiveInfinity()};
    std::vector<Bd> sorted = ascending;
    std::ranges::sort(sorted, std::less<>{});
    // The values catch a comparison that looks at one field alone: -10^50 has the largest finite
    // exponent among the negatives yet is the least of them, and 5 has a larger mantissa than 20
    // but is smaller.
    for (size_t i = 0; i < ascending.size(); ++i) {
        for (size_t j = 0; j < ascending.size(); ++j) {
            const int expected = i < j ? -1 : (i > j ? 1 : 0);
            EXPECT_EQ(ascending[i].CompareTo(ascending[j]), expected) << i << " " << j;
            EXPECT_EQ(ascending[i] < ascending[j], expected < 0) << i << " " << j;
            EXPECT_EQ(ascending[i] > ascending[j], expected > 0) << i << " " << j;
            EXPECT_EQ(ascending[i] <= ascending[j], expected <= 0) << i << " " << j;
            EXPECT_EQ(ascending[i] == ascending[j], expected == 0) << i << " " << j;
        }
        EXPECT_EQ(sorted[i], ascending[i]);
    }
    // Max returns b and Min a when they are equal.
    const Bd a = Bd::FromMantissaExponentNoNormalize(1, 0);
    const Bd b = Bd::FromMantissaExponentNoNormalize(1 + 1e-19, 0);
    EXPECT_EQ(Bd::Max(a, b).Mantissa(), b.Mantissa());
    EXPECT_EQ(Bd::Min(a, b).Mantissa(), a.Mantissa());
}

TEST(BigDouble, EqualityAndHash) {
    EXPECT_NE(Bd(1.0), Bd(std::nextafter(1.0, 2.0)));  // mantissas 2.2e-16 apart
    EXPECT_NE(Bd(1, 3), Bd(1, 4));
    EXPECT_EQ(Bd::PositiveInfinity(), Bd(1) / Bd(0));
    // The difference of 0.5 is about 0.005 of either value, inside a tolerance of 0.01 and outside
    // 0.001.
    EXPECT_TRUE(Bd(100).Equals(Bd(100.5), 0.01));
    EXPECT_FALSE(Bd(100).Equals(Bd(100.5), 0.001));
    EXPECT_EQ((Bd(0) - Bd(0)).Hash(), Bd(0).Hash());
    EXPECT_EQ(Bd(1, 3).Hash(), Bd(1000).Hash());
    // (hash of the mantissa × 397) XOR hash of the exponent, each hash folding high and low 32 bits.
    EXPECT_EQ(Bd(1).Hash(), static_cast<int32_t>(0x3FF00000u * 397u));
    const std::unordered_set<Bd> set{Bd(1), Bd(1000), Bd(1, 3)};
    // 1000 and 1 × 10^3 normalise to the same pair and take one place in the set.
    EXPECT_EQ(set.size(), 2u);
}

TEST(BigDouble, RawBytesRoundTripWithoutNormalising) {
    // Normalising would turn this into 2.5 × 10^-5, so getting 250 and -7 back shows that neither
    // direction does it.
    const Bd raw = Bd::FromMantissaExponentNoNormalize(250, -7);
    const auto bytes = raw.ToBytes();
    // Bytes 0 to 7 hold the mantissa and 8 to 15 the exponent, lowest byte first. -7 in two's
    // complement is 0xFFFFFFFFFFFFFFF9, hence F9 in byte 8 and FF in byte 15.
    EXPECT_EQ(bytes[6], std::byte{0x6F});  // 250.0 is 0x406F400000000000
    EXPECT_EQ(bytes[7], std::byte{0x40});
    EXPECT_EQ(bytes[8], std::byte{0xF9});
    EXPECT_EQ(bytes[15], std::byte{0xFF});
    ExpectFields(Bd::FromBytes(bytes), 250, -7);
    const Bd nan = Bd::FromBytes(Bd::NaN().ToBytes());
    EXPECT_TRUE(Bd::IsNaN(nan));
    EXPECT_EQ(nan.Exponent(), std::numeric_limits<int64_t>::min());
}

}  // namespace
}  // namespace px
