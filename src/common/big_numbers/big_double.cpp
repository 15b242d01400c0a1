/*
 * Does the arithmetic, comparison, hashing and byte conversion of numbers held as a mantissa times
 * a power of ten. Add, Multiply and Reciprocate compute on the mantissas as plain doubles, combine
 * the exponents with wrapping integers and hand both to Normalize; Subtract and Divide reach the
 * same code through Negate and Reciprocate. The comparisons rely on the normalised form: between
 * nonzero finite values of one sign the exponent decides and the mantissa only breaks ties. NaN
 * and the infinities live in the mantissa, so it is tested before an exponent is believed.
 */
#include "common/big_numbers/big_double.h"

#include <bit>
#include <cmath>
#include <compare>

#include "common/big_numbers/powers_of_ten.h"

namespace px {
namespace {

using big_numbers_detail::PowerOf10;

// Exponents add and negate with 64-bit wrap-around: NaN's exponent is the lowest int64, and a NaN or infinite
// result keeps whatever exponent the operation computed.
int64_t WrappingAdd(int64_t a, int64_t b) {
    // Signed overflow would be undefined, so the sum is taken unsigned: the largest int64 plus 1
    // gives the lowest.
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t WrappingNegate(int64_t a) {
    return static_cast<int64_t>(0 - static_cast<uint64_t>(a));
}

int CompareDoubles(double a, double b) {
    // NaN orders below every number and equal to NaN.
    if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
    if (std::isnan(b)) return 1;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// floor(log10(x)) for a finite x > 0, as the platform's logarithm gives it. Away from a power of ten the answer
// is certain from the power table, which is several times faster; within a relative 1e-9 of one, the logarithm's
// own rounding decides (999.9999999999999 counts as 10^3), so the logarithm is asked.
int64_t FloorLog10(double x) {
    // Bits 52 to 62 hold the binary exponent, biased by 1023. For 1000 it is 9, the estimate below
    // is 2, and the first loop raises it to 3.
    const int binaryExponent = static_cast<int>((std::bit_cast<uint64_t>(x) >> 52) & 0x7FF) - 1023;
    // Subnormals have an exponent field of 0, read as -1023, so they go to the logarithm too.
    if (binaryExponent < -1000 || binaryExponent > 1000) return static_cast<int64_t>(std::floor(std::log10(x)));
    // 78913 / 2^18 is log10(2) to within 1e-6; the loops mend the rare estimate one off.
    int64_t power = (static_cast<int64_t>(binaryExponent) * 78913) >> 18;
    while (x >= PowerOf10(power + 1)) ++power;
    while (x < PowerOf10(power)) --power;
    if (x < PowerOf10(power) * (1 + 1e-9) || x > PowerOf10(power + 1) * (1 - 1e-9)) {
        return static_cast<int64_t>(std::floor(std::log10(x)));
    }
    return power;
}

// Rounds to the nearest whole number, ties to even, for the magnitudes a sum reaches; faster than a library call.
// The sign of a zero result may be lost, which Normalize ignores.
double RoundHalfToEven(double x) {
    if (!(std::fabs(x) < 0x1p52)) return x;
    // Doubles between 2^52 and 2^53 are 1 apart, so the addition itself rounds: 2.5 gives 2 and
    // 3.5 gives 4. This needs the default rounding mode and a compiler that doesn't simplify the
    // pair away.
    const double shift = std::copysign(0x1p52, x);
    return (x + shift) - shift;
}

int32_t HashBits(uint64_t bits) {
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

}  // namespace

BigDouble::BigDouble(double value) {
    if (std::isnan(value)) {
        *this = NaN();
    } else if (std::isinf(value)) {
        *this = value > 0 ? PositiveInfinity() : NegativeInfinity();
    } else if (value != 0) {
        *this = Normalize(value, 0);
    }
}

// Moves the mantissa's power of ten into the exponent: 1234 with exponent 2 has power 3 and
// becomes 1.234 with exponent 5.
BigDouble BigDouble::Normalize(double mantissa, int64_t exponent) {
    if (mantissa >= 1 && mantissa < 10) return FromMantissaExponentNoNormalize(mantissa, exponent);
    if (!IsFinite(mantissa)) return FromMantissaExponentNoNormalize(mantissa, exponent);
    // Gives zero the one exponent 0, since Equals compares exponents before mantissas.
    if (mantissa == 0) return Zero();
    const int64_t power = FloorLog10(std::fabs(mantissa));
    // 10^-324 is 0 as a double and can't be a divisor, so both sides are scaled by ten. The
    // smallest subnormal becomes 10 units over the 2 units of 1e-323, a mantissa of 5.
    if (power == DoubleExpMin) {
        mantissa = mantissa * 10 / 1e-323;
    } else {
        mantissa = mantissa / PowerOf10(power);
    }
    return FromMantissaExponentNoNormalize(mantissa, WrappingAdd(exponent, power));
}

double BigDouble::ToDouble() const {
    // Before any exponent test, so that an infinity keeps its sign and never becomes 0 or a finite number.
    if (!IsFinite(mantissa_)) return mantissa_;
    if (exponent_ > DoubleExpMax) {
        return mantissa_ > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    }
    if (exponent_ < DoubleExpMin) return 0;
    if (exponent_ == DoubleExpMin) {
        const double smallest = std::numeric_limits<double>::denorm_min();
        return mantissa_ > 0 ? smallest : -smallest;
    }
    const double result = mantissa_ * PowerOf10(exponent_);
    if (!IsFinite(result) || exponent_ < 0) return result;
    // Takes the product's rounding error off whole amounts: 1.1 × 100 comes out as
    // 110.00000000000001 and is returned as 110.
    const double whole = std::nearbyint(result);
    return std::fabs(whole - result) < 1e-10 ? whole : result;
}

bool BigDouble::IsNaN(const BigDouble& value) {
    return std::isnan(value.mantissa_);
}
bool BigDouble::IsInfinity(const BigDouble& value) {
    return std::isinf(value.mantissa_);
}
bool BigDouble::IsPositiveInfinity(const BigDouble& value) {
    return value.mantissa_ == std::numeric_limits<double>::infinity();
}
bool BigDouble::IsNegativeInfinity(const BigDouble& value) {
    return value.mantissa_ == -std::numeric_limits<double>::infinity();
}
bool BigDouble::IsFinite(double value) {
    return std::isfinite(value);
}
// Doubles from 1 up are at least 2.2e-16 apart, so between normalised mantissas this tolerance
// admits only identical values. Infinity minus itself is NaN and gives false, hence
// AreSameInfinity.
bool BigDouble::AreEqual(double a, double b) {
    return std::fabs(a - b) < Tolerance;
}
bool BigDouble::AreSameInfinity(const BigDouble& a, const BigDouble& b) {
    return (IsPositiveInfinity(a) && IsPositiveInfinity(b)) || (IsNegativeInfinity(a) && IsNegativeInfinity(b));
}

BigDouble BigDouble::Add(const BigDouble& a, const BigDouble& b) {
    if (IsZero(a.mantissa_)) return b;
    if (IsZero(b.mantissa_)) return a;
    // The doubles' own rules settle these: opposite infinities, for example, give NaN.
    if (IsNaN(a) || IsNaN(b) || IsInfinity(a) || IsInfinity(b)) return BigDouble(a.mantissa_ + b.mantissa_);
    const bool aIsBig = a.exponent_ >= b.exponent_;
    const BigDouble& big = aIsBig ? a : b;
    const BigDouble& small = aIsBig ? b : a;
    // Unsigned, so that exponents further apart than an int64 can span still count as far apart.
    const uint64_t distance = static_cast<uint64_t>(big.exponent_) - static_cast<uint64_t>(small.exponent_);
    // At 18 powers apart the smaller operand would be under 0.001 of the unit that the sum is
    // rounded to.
    if (distance > static_cast<uint64_t>(MaxSignificantDigits)) return big;
    // Puts both mantissas on the larger one's scale, in units of 10^-14. For 1500 + 25 that is
    // 1.5e14 + 2.5e12 = 1.525e14 with exponent 3 - 14 = -11, which Normalize turns into 1.525 with
    // exponent 3.
    const double sum =
        RoundHalfToEven(1e14 * big.mantissa_ + (1e14 * small.mantissa_) * PowerOf10(-static_cast<int64_t>(distance)));
    return Normalize(sum, WrappingAdd(big.exponent_, -14));
}

BigDouble BigDouble::Multiply(const BigDouble& a, const BigDouble& b) {
    return Normalize(a.mantissa_ * b.mantissa_, WrappingAdd(a.exponent_, b.exponent_));
}

// For 400 the mantissa 1 / 4 = 0.25 with exponent -2 normalises to 2.5 with exponent -3. Zero
// gives an infinity, so dividing by zero does too, and 0 / 0 becomes 0 × infinity, NaN.
BigDouble BigDouble::Reciprocate(const BigDouble& value) {
    return Normalize(1 / value.mantissa_, WrappingNegate(value.exponent_));
}

BigDouble BigDouble::Abs(const BigDouble& value) {
    return FromMantissaExponentNoNormalize(std::fabs(value.mantissa_), value.exponent_);
}

BigDouble BigDouble::Max(const BigDouble& a, const BigDouble& b) {
    // Needed because a > b is false for NaN, which would return b whatever it is.
    if (IsNaN(a) || IsNaN(b)) return NaN();
    return a > b ? a : b;
}

BigDouble BigDouble::Min(const BigDouble& a, const BigDouble& b) {
    if (IsNaN(a) || IsNaN(b)) return NaN();
    return a > b ? b : a;
}

int BigDouble::CompareTo(const BigDouble& other) const {
    // The exponent says nothing about the size of these. Zero has exponent 0, which would rank it
    // above 0.5, whose exponent is -1.
    if (IsZero(mantissa_) || IsZero(other.mantissa_) || IsNaN(*this) || IsNaN(other) || IsInfinity(*this) ||
        IsInfinity(other)) {
        return CompareDoubles(mantissa_, other.mantissa_);
    }
    if (mantissa_ > 0 && other.mantissa_ < 0) return 1;
    if (mantissa_ < 0 && other.mantissa_ > 0) return -1;
    const int exponents = exponent_ < other.exponent_ ? -1 : (exponent_ > other.exponent_ ? 1 : 0);
    if (exponents == 0) return CompareDoubles(mantissa_, other.mantissa_);
    // Among negatives the larger exponent is the smaller number: -1e5 is below -1e3.
    return mantissa_ > 0 ? exponents : -exponents;
}

bool BigDouble::Equals(const BigDouble& other) const {
    if (IsNaN(*this) || IsNaN(other)) return false;
    // Comes before the exponent test, because two equal infinities may carry different exponents.
    if (AreSameInfinity(*this, other)) return true;
    if (exponent_ != other.exponent_) return false;
    return AreEqual(mantissa_, other.mantissa_);
}

bool BigDouble::Equals(const BigDouble& other, double tolerance) const {
    if (IsNaN(*this) || IsNaN(other)) return false;
    // Infinity minus itself is NaN, which would fail the comparison below.
    if (AreSameInfinity(*this, other)) return true;
    // With a tolerance of 0.01, 1000 and 1001 are equal: the difference 1 is within 10.01.
    return Abs(*this - other) <= Max(Abs(*this), Abs(other)) * BigDouble(tolerance);
}

int32_t BigDouble::Hash() const {
    double mantissa = mantissa_;
    if (mantissa == 0) mantissa = 0;  // -0 hashes as +0
    if (std::isnan(mantissa)) mantissa = std::numeric_limits<double>::quiet_NaN();
    const auto mantissaHash = static_cast<uint32_t>(HashBits(std::bit_cast<uint64_t>(mantissa)));
    const auto exponentHash = static_cast<uint32_t>(HashBits(static_cast<uint64_t>(exponent_)));
    // The multiplier keeps equal mantissa and exponent hashes from cancelling to 0; unsigned
    // arithmetic lets it wrap.
    return static_cast<int32_t>((mantissaHash * 397u) ^ exponentHash);
}

void BigDouble::ToBytes(std::span<std::byte, ByteSize> out) const {
    const auto mantissaBits = std::bit_cast<uint64_t>(mantissa_);
    const auto exponentBits = static_cast<uint64_t>(exponent_);
    // Shifting the value, instead of copying its memory, gives the same bytes on a machine of
    // either byte order.
    for (size_t i = 0; i < 8; ++i) {
        out[i] = static_cast<std::byte>(mantissaBits >> (8 * i));
        out[8 + i] = static_cast<std::byte>(exponentBits >> (8 * i));
    }
}

std::array<std::byte, BigDouble::ByteSize> BigDouble::ToBytes() const {
    std::array<std::byte, ByteSize> bytes{};
    ToBytes(std::span(bytes));
    return bytes;
}

// The comparisons expect a normalised value, and this restores the bytes as they are, so that form
// rests on whoever wrote them.
BigDouble BigDouble::FromBytes(std::span<const std::byte, ByteSize> bytes) {
    uint64_t mantissaBits = 0;
    uint64_t exponentBits = 0;
    for (size_t i = 0; i < 8; ++i) {
        mantissaBits |= std::to_integer<uint64_t>(bytes[i]) << (8 * i);
        exponentBits |= std::to_integer<uint64_t>(bytes[8 + i]) << (8 * i);
    }
    return FromMantissaExponentNoNormalize(std::bit_cast<double>(mantissaBits), static_cast<int64_t>(exponentBits));
}

BigDouble operator+(const BigDouble& a, const BigDouble& b) {
    return BigDouble::Add(a, b);
}
BigDouble operator-(const BigDouble& a, const BigDouble& b) {
    return BigDouble::Subtract(a, b);
}
BigDouble operator*(const BigDouble& a, const BigDouble& b) {
    return BigDouble::Multiply(a, b);
}
BigDouble operator/(const BigDouble& a, const BigDouble& b) {
    return BigDouble::Divide(a, b);
}

bool operator<(const BigDouble& a, const BigDouble& b) {
    if (BigDouble::IsNaN(a) || BigDouble::IsNaN(b)) return false;
    if (BigDouble::IsInfinity(a) || BigDouble::IsInfinity(b)) return a.CompareTo(b) < 0;
    const double am = a.Mantissa();
    const double bm = b.Mantissa();
    // Zero is settled before the exponents are compared, as in CompareTo; two zeros give false.
    if (BigDouble::IsZero(am)) return bm > 0;
    if (BigDouble::IsZero(bm)) return am < 0;
    if (a.Exponent() == b.Exponent()) return am < bm;
    if (am > 0) return bm > 0 && a.Exponent() < b.Exponent();
    // A negative a is below any positive b, and below a negative b when its own exponent is
    // larger.
    return bm > 0 || a.Exponent() > b.Exponent();
}

bool operator>(const BigDouble& a, const BigDouble& b) {
    if (BigDouble::IsNaN(a) || BigDouble::IsNaN(b)) return false;
    if (BigDouble::IsInfinity(a) || BigDouble::IsInfinity(b)) return a.CompareTo(b) > 0;
    const double am = a.Mantissa();
    const double bm = b.Mantissa();
    if (BigDouble::IsZero(am)) return bm < 0;
    if (BigDouble::IsZero(bm)) return am > 0;
    if (a.Exponent() == b.Exponent()) return am > bm;
    if (am > 0) return bm < 0 || a.Exponent() > b.Exponent();
    return bm < 0 && a.Exponent() < b.Exponent();
}

}  // namespace px
