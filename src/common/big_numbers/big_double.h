#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "core/text/culture.h"

namespace px {

// The number every amount, cost and damage of the game is held in: a double mantissa times a signed 64-bit power
// of ten, kept normalised to 1 <= |mantissa| < 10. NaN and the infinities propagate; no operation fails.
// Sums are rounded to 14 decimals below the larger exponent, so whole amounts add exactly up to 15 digits.
class BigDouble {
public:
    static constexpr double Tolerance = 1e-18;
    static constexpr int MaxSignificantDigits = 17;
    static constexpr int64_t ExpLimit = std::numeric_limits<int64_t>::max();
    static constexpr int64_t DoubleExpMax = 308;
    static constexpr int64_t DoubleExpMin = -324;

    constexpr BigDouble() = default;
    // Normalises; see Normalize.
    BigDouble(double mantissa, int64_t exponent) : BigDouble(Normalize(mantissa, exponent)) {}
    // The conversions from built-in numbers are implicit: a float widens exactly, so 0.1f is 0.100000001490116...
    BigDouble(double value);
    BigDouble(float value) : BigDouble(static_cast<double>(value)) {}
    BigDouble(int32_t value) : BigDouble(static_cast<double>(value)) {}
    BigDouble(int64_t value) : BigDouble(static_cast<double>(value)) {}

    static constexpr BigDouble FromMantissaExponentNoNormalize(double mantissa, int64_t exponent) {
        BigDouble value;
        value.mantissa_ = mantissa;
        value.exponent_ = exponent;
        return value;
    }
    // No correction step: a mantissa that the division rounds to just below 1 or to 10 stays so.
    static BigDouble Normalize(double mantissa, int64_t exponent);

    static constexpr BigDouble Zero() { return {}; }
    static constexpr BigDouble One() { return FromMantissaExponentNoNormalize(1, 0); }
    static constexpr BigDouble NaN() {
        return FromMantissaExponentNoNormalize(std::numeric_limits<double>::quiet_NaN(),
                                               std::numeric_limits<int64_t>::min());
    }
    static constexpr BigDouble PositiveInfinity() {
        return FromMantissaExponentNoNormalize(std::numeric_limits<double>::infinity(), 0);
    }
    static constexpr BigDouble NegativeInfinity() {
        return FromMantissaExponentNoNormalize(-std::numeric_limits<double>::infinity(), 0);
    }

    double Mantissa() const { return mantissa_; }
    int64_t Exponent() const { return exponent_; }
    double ToDouble() const;

    static bool IsNaN(const BigDouble& value);
    static bool IsInfinity(const BigDouble& value);
    static bool IsPositiveInfinity(const BigDouble& value);
    static bool IsNegativeInfinity(const BigDouble& value);
    static bool IsZero(double value) { return value == 0; }
    static bool IsFinite(double value);
    static bool AreEqual(double a, double b);
    static bool AreSameInfinity(const BigDouble& a, const BigDouble& b);

    static BigDouble Add(const BigDouble& a, const BigDouble& b);
    static BigDouble Subtract(const BigDouble& a, const BigDouble& b) { return Add(a, Negate(b)); }
    static BigDouble Multiply(const BigDouble& a, const BigDouble& b);
    static BigDouble Divide(const BigDouble& a, const BigDouble& b) { return Multiply(a, Reciprocate(b)); }
    static BigDouble Negate(const BigDouble& value) {
        return FromMantissaExponentNoNormalize(-value.mantissa_, value.exponent_);
    }
    static BigDouble Reciprocate(const BigDouble& value);
    static BigDouble Abs(const BigDouble& value);
    static BigDouble Max(const BigDouble& a, const BigDouble& b);
    static BigDouble Min(const BigDouble& a, const BigDouble& b);

    // The rounding of Round's second form: ties to even or away from zero, or always towards zero or an infinity.
    enum class Rounding { ToEven, AwayFromZero, ToZero, ToNegativeInfinity, ToPositiveInfinity };

    // -1, 0 or +1 from the mantissa; throws std::domain_error for NaN.
    static int Sign(const BigDouble& value);
    // These work on ToDouble up to the exponent 16 and leave larger values, which hold no fraction, unchanged.
    static BigDouble Round(const BigDouble& value, Rounding rounding = Rounding::ToEven);
    static BigDouble Floor(const BigDouble& value);
    static BigDouble Ceiling(const BigDouble& value);
    static BigDouble Truncate(const BigDouble& value);

    // Logarithms as doubles; a negative value has a NaN logarithm, save AbsLog10's.
    static double AbsLog10(const BigDouble& value);
    static double Log10(const BigDouble& value);
    // NaN for a zero base.
    static double Log(const BigDouble& value, double base);
    static double Log(const BigDouble& value, const BigDouble& base);
    static double Log2(const BigDouble& value);
    static double Ln(const BigDouble& value);

    // 10^power, not normalised.
    static BigDouble Pow10(int64_t power);
    static BigDouble Pow10(double power);
    static BigDouble Pow(const BigDouble& value, int64_t power);
    static BigDouble Pow(const BigDouble& value, int32_t power) { return Pow(value, static_cast<int64_t>(power)); }
    // NaN for a negative value and a power with a fraction.
    static BigDouble Pow(const BigDouble& value, double power);
    static BigDouble Pow(const BigDouble& value, const BigDouble& power) { return Pow(value, power.ToDouble()); }
    static BigDouble Sqr(const BigDouble& value) { return Pow(value, 2); }
    static BigDouble Exp(const BigDouble& value);
    // NaN for a negative value.
    static BigDouble Sqrt(const BigDouble& value);
    static BigDouble Cbrt(const BigDouble& value);
    // Of a real argument, by Stirling's approximation.
    static BigDouble Factorial(const BigDouble& value);
    static BigDouble Sinh(const BigDouble& value);
    static BigDouble Cosh(const BigDouble& value);
    static BigDouble Tanh(const BigDouble& value);
    static double Asinh(const BigDouble& value);
    static double Acosh(const BigDouble& value);
    // NaN for |value| >= 1.
    static double Atanh(const BigDouble& value);

    // -1, 0 or +1. NaN orders below every number and equal to NaN; infinities order by their sign. Sorting uses it.
    int CompareTo(const BigDouble& other) const;
    // False when either is NaN; the mantissas may differ by less than Tolerance.
    bool Equals(const BigDouble& other) const;
    // Relative equality: |this - other| <= max(|this|, |other|) × tolerance.
    bool Equals(const BigDouble& other, double tolerance) const;
    int32_t Hash() const;

    // The short suffix form shown to the player: "1.23k", "45.6m", "789aa", "1A". Values below 10 (exponent <= 0)
    // are always written with "."; the suffixed ones use the culture's decimal separator and negative sign, by
    // default the one start-up installed from the player's regional format ("1,23k" where a comma is the decimal
    // separator). A text that is read back must name the invariant culture.
    std::string ToString(const text::Culture& culture = text::Culture::Current()) const;
    void AppendTo(std::string& out, const text::Culture& culture = text::Culture::Current()) const;
    // The suffix of this value's exponent, appended to `out` ("" below 10^3, "k", ..., "dz", then "A", ..., "Z",
    // "BA", ...).
    void AppendExponentSuffix(std::string& out) const;

    // Reads a configuration text: a plain number, "NaN", "Infinity", or a mantissa and a power of ten joined by
    // "e" or "E" (pieces after a second "e" are ignored). Throws std::invalid_argument for a text that is no
    // number and std::out_of_range for a power of ten beyond 64 bits.
    static BigDouble Parse(std::string_view text);

    // The raw 16-byte form: the mantissa as little-endian binary64, then the exponent as little-endian two's
    // complement. Read back unchanged, without normalising.
    static constexpr size_t ByteSize = 16;
    void ToBytes(std::span<std::byte, ByteSize> out) const;
    std::array<std::byte, ByteSize> ToBytes() const;
    static BigDouble FromBytes(std::span<const std::byte, ByteSize> bytes);

private:
    double mantissa_ = 0;
    int64_t exponent_ = 0;
};

BigDouble operator+(const BigDouble& a, const BigDouble& b);
BigDouble operator-(const BigDouble& a, const BigDouble& b);
BigDouble operator*(const BigDouble& a, const BigDouble& b);
BigDouble operator/(const BigDouble& a, const BigDouble& b);
inline BigDouble operator-(const BigDouble& value) {
    return BigDouble::Negate(value);
}
inline BigDouble& operator+=(BigDouble& a, const BigDouble& b) {
    return a = a + b;
}
inline BigDouble& operator-=(BigDouble& a, const BigDouble& b) {
    return a = a - b;
}
inline BigDouble& operator*=(BigDouble& a, const BigDouble& b) {
    return a = a * b;
}
inline BigDouble& operator/=(BigDouble& a, const BigDouble& b) {
    return a = a / b;
}
inline BigDouble& operator++(BigDouble& value) {
    return value += BigDouble::One();
}
inline BigDouble& operator--(BigDouble& value) {
    return value -= BigDouble::One();
}
inline BigDouble operator++(BigDouble& value, int) {
    const BigDouble before = value;
    ++value;
    return before;
}
inline BigDouble operator--(BigDouble& value, int) {
    const BigDouble before = value;
    --value;
    return before;
}

// The ordering operators are false when either side is NaN and otherwise agree with CompareTo, infinities
// included. NaN != NaN holds.
bool operator<(const BigDouble& a, const BigDouble& b);
bool operator>(const BigDouble& a, const BigDouble& b);
inline bool operator<=(const BigDouble& a, const BigDouble& b) {
    return !BigDouble::IsNaN(a) && !BigDouble::IsNaN(b) && !(a > b);
}
inline bool operator>=(const BigDouble& a, const BigDouble& b) {
    return !BigDouble::IsNaN(a) && !BigDouble::IsNaN(b) && !(a < b);
}
inline bool operator==(const BigDouble& a, const BigDouble& b) {
    return a.Equals(b);
}

// ToDouble rounded to a 32-bit float; beyond its range an infinity, a tiny value 0.
float ToFloat(const BigDouble& value);
// The floor of ToFloat as a 32-bit int, saturating at the int range; NaN gives 0 and +infinity the largest int.
int32_t FloorToInt(const BigDouble& value);
// The amount text of an inventory item: values of magnitude 1 to below 10 (and zero) floored to a whole number,
// every other value as ToString; by default in the culture start-up installed.
std::string ToInventoryItemString(const BigDouble& value, const text::Culture& culture = text::Culture::Current());

}  // namespace px

template <>
struct std::hash<px::BigDouble> {
    size_t operator()(const px::BigDouble& value) const { return static_cast<uint32_t>(value.Hash()); }
};
