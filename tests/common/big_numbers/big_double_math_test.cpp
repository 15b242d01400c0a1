/*
 * Checks BigDouble's rounding, powers, roots, factorials, logarithms and step operators. Expected
 * values come from the standard library where the result fits a double, and from exponents worked
 * out by hand or through logarithms where it does not. Rounding is compared exactly; powers and
 * roots go through a relative tolerance.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/big_numbers/big_double.h"

namespace px {
namespace {

using Bd = BigDouble;

const double NaN = std::numeric_limits<double>::quiet_NaN();

// NaN is unequal even to itself, so a pair of NaNs has to be accepted separately.
void ExpectSame(const Bd& actual, const Bd& expected, const std::string& name) {
    const bool same = (Bd::IsNaN(actual) && Bd::IsNaN(expected)) || actual == expected;
    EXPECT_TRUE(same) << name << ": " << actual.Mantissa() << "e" << actual.Exponent();
}

// Relative equality holds for any infinity against a finite value, so finiteness is compared first.
void ExpectNear(const Bd& actual, const Bd& expected, const std::string& name, double tolerance = 1e-9) {
    EXPECT_TRUE(Bd::IsInfinity(actual) == Bd::IsInfinity(expected) && actual.Equals(expected, tolerance))
        << name << ": " << actual.Mantissa() << "e" << actual.Exponent();
}

TEST(BigDoubleMath, RoundingReachesOnlyWhatADoubleCanHoldAFractionOf) {
    struct Case {
        Bd value;
        Bd round, floor, ceiling, truncate;
    };
    // Ties go to the even neighbour: 2.5 gives 2, -2.5 gives -2 and 0.5 gives 0. Floor still takes
    // -0.004 down to -1. At 1.5 × 10^20 a double has no fraction left, so all four return the
    // value unchanged.
    const Case cases[] = {
        {2.5, 2, 2, 3, 2},         {-2.5, -2, -3, -2, -2},
        {0.5, 0, 0, 1, 0},         {0.004, 0, 0, 1, 0},
        {-0.004, 0, -1, 0, 0},     {Bd(1.5, 20), Bd(1.5, 20), Bd(1.5, 20), Bd(1.5, 20), Bd(1.5, 20)},
        {NaN, NaN, NaN, NaN, NaN},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.value.ToDouble());
        ExpectSame(Bd::Round(c.value), c.round, "round " + name);
        ExpectSame(Bd::Floor(c.value), c.floor, "floor " + name);
        ExpectSame(Bd::Ceiling(c.value), c.ceiling, "ceiling " + name);
        ExpectSame(Bd::Truncate(c.value), c.truncate, "truncate " + name);
    }
    ExpectSame(Bd::Round(2.5, Bd::Rounding::AwayFromZero), 3, "away from zero");
    // 2.4 is no tie, so this mode moves any fraction upwards, where AwayFromZero above settles a
    // tie.
    ExpectSame(Bd::Round(2.4, Bd::Rounding::ToPositiveInfinity), 3, "up");
}

TEST(BigDoubleMath, Powers) {
    struct Case {
        std::string name;
        Bd actual;
        Bd expected;
    };
    // 9^400 is about 10^381.7, too big for a double, so its expected value is built from the
    // logarithm. Roots must handle exponents that do not divide evenly: √(10^3) is √10 × 10^1,
    // about 31.62, and the cube root of 10^301 is that of 10, times 10^100, since 301 = 3 × 100 +
    // 1.
    const Case cases[] = {
        {"whole power", Bd::Pow(Bd(2), 10), 1024},
        {"a power of ten keeps its exponent", Bd::Pow(Bd(10), int64_t{400}), Bd(1, 400)},
        {"exponents multiply", Bd::Pow(Bd(1, 200), 3), Bd(1, 600)},
        {"a mantissa's power beyond a double", Bd::Pow(Bd(9), 400), Bd::Pow10(400 * std::log10(9.0))},
        {"an odd power of a negative value", Bd::Pow(Bd(-2), 3.0), -8},
        {"a root of a negative value", Bd::Pow(Bd(-2), 0.5), NaN},
        {"a fractional power", Bd::Pow(Bd(4), 0.5), 2},
        {"a fractional power of a huge value", Bd::Pow(Bd(1, 300), 1.5), Bd(1, 450)},
        {"a big power", Bd::Pow(Bd(2), Bd(0.5)), std::sqrt(2.0)},
        {"square", Bd::Sqr(Bd(-3, 100)), Bd(9, 200)},
        {"ten to a fraction", Bd::Pow10(2.5), std::pow(10.0, 2.5)},
        {"ten to a whole number", Bd::Pow10(-5.0), Bd(1, -5)},
        {"e", Bd::Exp(1), std::exp(1.0)},
        {"square root of an odd exponent", Bd::Sqrt(Bd(1, 3)), std::sqrt(1000.0)},
        {"square root of a negative exponent", Bd::Sqrt(Bd(1, -3)), std::sqrt(0.001)},
        {"square root of a negative value", Bd::Sqrt(-4), NaN},
        {"cube root of a negative value", Bd::Cbrt(-8), -2},
        {"cube root of a negative exponent", Bd::Cbrt(Bd(1, -2)), std::cbrt(0.01)},
        {"cube root of a huge value", Bd::Cbrt(Bd(1, 301)), Bd(std::cbrt(10.0), 100)},
        {"sinh", Bd::Sinh(1), std::sinh(1.0)},
        {"cosh", Bd::Cosh(1), std::cosh(1.0)},
        {"tanh", Bd::Tanh(1), std::tanh(1.0)},
    };
    for (const auto& c : cases) {
        // NaN equals nothing, so these cases cannot go through ExpectNear's comparison.
        if (Bd::IsNaN(c.expected)) {
            EXPECT_TRUE(Bd::IsNaN(c.actual)) << c.name;
        } else {
            ExpectNear(c.actual, c.expected, c.name);
        }
    }
    // Stirling's approximation is good to a few parts in a billion.
    ExpectNear(Bd::Factorial(5), 120, "factorial", 1e-8);
    // Γ(n + 1) = n!, so tgamma(171) is 170!, about 7.3 × 10^306 and the largest factorial a double
    // can hold.
    ExpectNear(Bd::Factorial(170), std::tgamma(171.0), "factorial of a large value", 1e-8);
    ExpectNear(Bd::Factorial(1000), Bd(4.0238726007709377, 2567), "factorial beyond a double", 1e-8);
}

TEST(BigDoubleMath, LogarithmsAndTheirInverses) {
    EXPECT_DOUBLE_EQ(Bd::Log10(Bd(1, 400)), 400);
    EXPECT_DOUBLE_EQ(Bd::AbsLog10(-100), 2);
    EXPECT_TRUE(std::isnan(Bd::Log10(-100)));
    EXPECT_DOUBLE_EQ(Bd::Log(8, 2.0), 3);
    EXPECT_DOUBLE_EQ(Bd::Log(8, Bd(2)), 3);
    EXPECT_TRUE(std::isnan(Bd::Log(8, 0.0)));
    EXPECT_DOUBLE_EQ(Bd::Log2(1024), 10);
    EXPECT_NEAR(Bd::Ln(Bd::Exp(3)), 3, 1e-12);
    EXPECT_NEAR(Bd::Asinh(1), std::asinh(1.0), 1e-12);
    EXPECT_NEAR(Bd::Acosh(2), std::acosh(2.0), 1e-12);
    EXPECT_NEAR(Bd::Atanh(0.5), std::atanh(0.5), 1e-12);
    // Differs from std::atanh, which returns infinity at 1.
    EXPECT_TRUE(std::isnan(Bd::Atanh(1)));
}

TEST(BigDoubleMath, SignAndSteps) {
    // The sign is the mantissa's: a huge or tiny exponent does not change it. NaN has none and
    // throws.
    EXPECT_EQ(Bd::Sign(Bd(-3, 50)), -1);
    EXPECT_EQ(Bd::Sign(Bd::Zero()), 0);
    EXPECT_EQ(Bd::Sign(Bd(2, -50)), 1);
    EXPECT_THROW((void)Bd::Sign(Bd::NaN()), std::domain_error);
    Bd value = 5;
    // The postfix form returns the old 5 and leaves 6, so the prefix form then gives 7 and the
    // decrement 6 again.
    EXPECT_TRUE(value++ == Bd(5));
    EXPECT_TRUE(++value == Bd(7));
    EXPECT_TRUE(--value == Bd(6));
}

}  // namespace
}  // namespace px
