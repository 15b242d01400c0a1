/*
 * Rounds BigDoubles and takes their logarithms, powers, roots and hyperbolic functions. Logarithms
 * add the exponent to the mantissa's own logarithm, so they work far beyond a double's range.
 * Powers and roots treat mantissa and exponent apart, and carry any fraction of the new exponent
 * back into the mantissa. Exp, the factorial and the hyperbolic functions are built on Pow, and
 * the inverse ones on Sqrt and Ln.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "common/big_numbers/big_double.h"

namespace px {
namespace {

constexpr double Ln10 = 2.302585092994046;
constexpr double Log2Of10 = 3.321928094887362;
constexpr double E = 2.718281828459045;
// This and the two roots below make up for the powers of ten left over when an exponent is halved
// or divided by three.
constexpr double Sqrt10 = 3.16227766016838;
constexpr double Cbrt10 = 2.154434690031884;
constexpr double Cbrt100 = 4.641588833612779;

// Beyond the rounding functions' reach a value has no fraction left that a double could show.
constexpr int64_t LargestExponentWithFraction = 16;

// A double beyond the int64 range, or NaN, becomes the lowest int64, as the processor's own conversion gives it,
// instead of undefined behaviour.
int64_t TruncateToInt64(double value) {
    // The upper bound is exclusive because 2^63 is one more than the largest int64; the negated
    // test also catches NaN.
    if (!(value >= -0x1p63 && value < 0x1p63)) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int64_t WrappingMultiply(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// Rounds the quotient down, not towards zero, so that 10^-3 splits into 10^-2 and a leftover 10^1.
int64_t FloorDivide(int64_t value, int64_t divisor) {
    // Expects a positive divisor. For -3 and 2 the quotient is -1 with a remainder, so the result
    // is -2.
    const int64_t quotient = value / divisor;
    return value % divisor != 0 && value < 0 ? quotient - 1 : quotient;
}

// An infinity is no integer here, since its fmod is NaN.
bool IsInteger(double value) {
    return BigDouble::IsZero(std::fmod(value, 1));
}

bool Is10(const BigDouble& value) {
    return value.Exponent() == 1 && BigDouble::IsZero(value.Mantissa() - 1);
}

double RoundDouble(double value, BigDouble::Rounding rounding) {
    switch (rounding) {
        case BigDouble::Rounding::ToEven: return std::nearbyint(value);
        case BigDouble::Rounding::AwayFromZero: return std::round(value);
        case BigDouble::Rounding::ToZero: return std::trunc(value);
        case BigDouble::Rounding::ToNegativeInfinity: return std::floor(value);
        case BigDouble::Rounding::ToPositiveInfinity: return std::ceil(value);
    }
    return value;
}

BigDouble PowInternal(const BigDouble& value, double power) {
    const double mantissa = value.Mantissa();
    const double exponent = static_cast<double>(value.Exponent()) * power;
    // With a whole new exponent the mantissa is raised alone: 400^0.5 has exponent 2 × 0.5 = 1 and
    // mantissa 4^0.5 = 2, giving 20.
    if (IsInteger(exponent) && std::isfinite(exponent) && std::fabs(exponent) < 0x1p63) {
        const double raised = std::pow(mantissa, power);
        if (std::isfinite(raised)) return BigDouble::Normalize(raised, static_cast<int64_t>(exponent));
    }
    // Otherwise the exponent's fraction joins the mantissa's logarithm: 4000^0.5 has exponent 1.5,
    // so 10^(0.301 + 0.5) = 6.325 with exponent 1, giving 63.25.
    const double whole = std::trunc(exponent);
    const double raised = std::pow(10.0, power * std::log10(mantissa) + (exponent - whole));
    if (std::isfinite(raised)) return BigDouble::Normalize(raised, TruncateToInt64(whole));
    // Reached when the raised mantissa overflows, or is NaN because a negative mantissa has no
    // logarithm; the magnitude then comes from the logarithm of the whole value.
    const BigDouble result = BigDouble::Pow10(power * BigDouble::AbsLog10(value));
    const bool oddPower = std::fabs(std::fmod(power, 2) - 1) < BigDouble::Tolerance;
    return mantissa < 0 && oddPower ? -result : result;
}

}  // namespace

int BigDouble::Sign(const BigDouble& value) {
    if (IsNaN(value)) throw std::domain_error("The sign of NaN is undefined.");
    return value.mantissa_ > 0 ? 1 : (value.mantissa_ < 0 ? -1 : 0);
}

BigDouble BigDouble::Round(const BigDouble& value, Rounding rounding) {
    if (IsNaN(value)) return value;
    if (value.exponent_ < -1) return Zero();
    // Exponent -1 still goes through the double, since 0.7 rounds up to 1.
    if (value.exponent_ <= LargestExponentWithFraction) return BigDouble(RoundDouble(value.ToDouble(), rounding));
    return value;
}

BigDouble BigDouble::Floor(const BigDouble& value) {
    if (IsNaN(value)) return value;
    // A tiny negative such as -0.05 floors to -1, not to zero; Ceiling mirrors this.
    if (value.exponent_ < -1) return value.mantissa_ >= 0 ? Zero() : -One();
    if (value.exponent_ <= LargestExponentWithFraction) return BigDouble(std::floor(value.ToDouble()));
    return value;
}

BigDouble BigDouble::Ceiling(const BigDouble& value) {
    if (IsNaN(value)) return value;
    if (value.exponent_ < -1) return value.mantissa_ > 0 ? One() : Zero();
    if (value.exponent_ <= LargestExponentWithFraction) return BigDouble(std::ceil(value.ToDouble()));
    return value;
}

BigDouble BigDouble::Truncate(const BigDouble& value) {
    if (IsNaN(value)) return value;
    if (value.exponent_ < 0) return Zero();
    if (value.exponent_ <= LargestExponentWithFraction) return BigDouble(std::trunc(value.ToDouble()));
    return value;
}

double BigDouble::AbsLog10(const BigDouble& value) {
    // 1e1000 gives 0 + 1000, though it is no double; zero gives minus infinity.
    return std::log10(std::fabs(value.mantissa_)) + static_cast<double>(value.exponent_);
}

double BigDouble::Log10(const BigDouble& value) {
    return std::log10(value.mantissa_) + static_cast<double>(value.exponent_);
}

double BigDouble::Log(const BigDouble& value, double base) {
    // The logarithm of 0 is minus infinity, and dividing by it would give a zero instead of NaN.
    if (IsZero(base)) return std::numeric_limits<double>::quiet_NaN();
    return Log10(value) * Ln10 / std::log(base);
}

double BigDouble::Log(const BigDouble& value, const BigDouble& base) {
    return Log(value, base.ToDouble());
}

double BigDouble::Log2(const BigDouble& value) {
    return Log10(value) * Log2Of10;
}

double BigDouble::Ln(const BigDouble& value) {
    return Log10(value) * Ln10;
}

BigDouble BigDouble::Pow10(int64_t power) {
    return FromMantissaExponentNoNormalize(1, power);
}

BigDouble BigDouble::Pow10(double power) {
    if (IsInteger(power)) return Pow10(TruncateToInt64(power));
    // Both parts are cut towards zero, so they add up for either sign: -2.5 gives 10^-0.5 = 0.316
    // with exponent -2, normalised to 3.16 with exponent -3.
    return Normalize(std::pow(10.0, std::fmod(power, 1)), TruncateToInt64(power));
}

BigDouble BigDouble::Pow(const BigDouble& value, int64_t power) {
    if (Is10(value)) return Pow10(power);
    // For 5^1000 this is infinite, so the call becomes 25^500, which PowInternal finishes as
    // 2.5^500 with exponent 500.
    const double raised = std::pow(value.mantissa_, static_cast<double>(power));
    // The mantissa's power overflows long before the value's would: square first and halve the power.
    if (std::isinf(raised)) return Pow(Pow(value, 2), static_cast<double>(power) * 0.5);
    return Normalize(raised, WrappingMultiply(value.exponent_, power));
}

BigDouble BigDouble::Pow(const BigDouble& value, double power) {
    if (value.mantissa_ < 0 && !IsInteger(power)) return NaN();
    if (Is10(value) && IsInteger(power)) return Pow10(power);
    return PowInternal(value, power);
}

BigDouble BigDouble::Exp(const BigDouble& value) {
    // The argument becomes a double, but the result may exceed one: for 1000 PowInternal falls
    // back on the logarithm, 434.29, and returns about 1.97e434.
    return Pow(BigDouble(E), value);
}

BigDouble BigDouble::Sqrt(const BigDouble& value) {
    if (value.mantissa_ < 0) return NaN();
    const double root = std::sqrt(value.mantissa_);
    // 4e3 gives 2 × 3.162 with exponent 1. Rounding the half down leaves exactly one power of ten
    // over for any odd exponent, negative ones included.
    return BigDouble(value.exponent_ % 2 != 0 ? root * Sqrt10 : root, FloorDivide(value.exponent_, 2));
}

BigDouble BigDouble::Cbrt(const BigDouble& value) {
    double root = std::cbrt(std::fabs(value.mantissa_));
    if (value.mantissa_ < 0) root = -root;
    const int64_t thirdExponent = FloorDivide(value.exponent_, 3);
    // Always 0, 1 or 2, as the third is rounded down: for 0.8, exponent -1 splits into -1 and 2,
    // so 2 × 4.64 = 9.28 with exponent -1.
    const int64_t leftOver = value.exponent_ - WrappingMultiply(thirdExponent, 3);
    if (leftOver == 1) root *= Cbrt10;
    if (leftOver == 2) root *= Cbrt100;
    return BigDouble(root, thirdExponent);
}

BigDouble BigDouble::Factorial(const BigDouble& value) {
    // The formula approximates the gamma function, which at value + 1 is the factorial.
    const double n = value.ToDouble() + 1;
    const double base = n / E * std::sqrt(n * std::sinh(1 / n) + 1 / (810 * std::pow(n, 6)));
    return Pow(BigDouble(base), n) * BigDouble(std::sqrt(2 * std::numbers::pi / n));
}

BigDouble BigDouble::Sinh(const BigDouble& value) {
    // From about 20 up the smaller exponential is more than 17 powers of ten below the other, and
    // Add drops it.
    return (Exp(value) - Exp(-value)) / BigDouble(2);
}

BigDouble BigDouble::Cosh(const BigDouble& value) {
    return (Exp(value) + Exp(-value)) / BigDouble(2);
}

BigDouble BigDouble::Tanh(const BigDouble& value) {
    return Sinh(value) / Cosh(value);
}

double BigDouble::Asinh(const BigDouble& value) {
    return Ln(value + Sqrt(Sqr(value) + One()));
}

double BigDouble::Acosh(const BigDouble& value) {
    // For 0.5 the root is taken of -0.75, so Sqrt's NaN carries through to the result.
    return Ln(value + Sqrt(Sqr(value) - One()));
}

double BigDouble::Atanh(const BigDouble& value) {
    // At 1 the divisor below would be zero, and beyond it the logarithm's argument negative.
    if (Abs(value) >= One()) return std::numeric_limits<double>::quiet_NaN();
    return Ln((One() + value) / (One() - value)) / 2;
}

}  // namespace px
