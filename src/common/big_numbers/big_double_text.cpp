/*
 * Turns big numbers into short display text, reads them back from plain or scientific notation,
 * and narrows them to float and int. AppendTo scales the mantissa by 1, 10 or 100 and leaves the
 * power of 1000 to AppendExponentSuffix; ToString wraps the pair. Parse knows nothing of those
 * suffixes, so displayed text is no form to store a value in.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/big_numbers/big_double.h"
#include "core/math/float_to_int.h"
#include "core/text/number_format.h"
#include "core/text/parse.h"

namespace px {
namespace {

// Groups 5 to 108 take two small letters, 104 = 4 × 26 of them: "aa" to "dz". Capitals begin at
// group 109, an exponent of 327.
constexpr int64_t NaturalSuffixCount = 109;
constexpr std::string_view NamedSuffixes[] = {"", "k", "m", "b", "tr"};
constexpr int64_t NamedSuffixCount = 5;

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    throw std::invalid_argument("Not a number: \"" + std::string(text) + "\"");
}

}  // namespace

void BigDouble::AppendExponentSuffix(std::string& out) const {
    if (exponent_ < 1) return;
    int64_t group = exponent_ / 3;
    if (group < NamedSuffixCount) {
        out += NamedSuffixes[group];
    } else if (group < NaturalSuffixCount) {
        const int64_t letters = group - NamedSuffixCount;
        out += static_cast<char>('a' + letters / 26);
        out += static_cast<char>('a' + letters % 26);
    } else {
        // Capital letters as a base-26 number with A as digit 0, most significant first: A, ..., Z, BA, ...
        group -= NaturalSuffixCount;
        // An int64 exponent divided by 3 needs at most 14 base-26 digits.
        char letters[16];
        int count = 0;
        // The body runs once even for 0, which gives "A"; 26 gives A then B, reversed to "BA".
        do {
            letters[count++] = static_cast<char>('A' + group % 26);
            group /= 26;
        } while (group != 0);
        std::reverse(letters, letters + count);
        out.append(letters, static_cast<size_t>(count));
    }
}

void BigDouble::AppendTo(std::string& out, const text::Culture& culture) const {
    // Values below 10, and every infinity or NaN whatever its exponent, are written without a suffix.
    if (exponent_ <= 0 || !IsFinite(mantissa_)) {
        text::AppendNumber(out, ToDouble(), "0.##");
        return;
    }
    switch (exponent_ % 3) {
        case 0: text::AppendNumber(out, mantissa_, "0.##", culture); break;
        // 1.234 with exponent 4 becomes 12.34, shown as "12.3k".
        case 1: text::AppendNumber(out, mantissa_ * 10, "0.#", culture); break;
        default: {
            // Through a 32-bit float before the floor: 999.9999999 shows as 1000.
            const float hundreds = static_cast<float>(mantissa_ * 100);
            const int32_t whole = math::FloorToInt(std::floor(hundreds));
            // The sign is written apart because std::to_string knows no culture. The floor goes
            // towards minus infinity: -123.5 shows as -124.
            if (whole < 0) out += culture.negativeSign;
            const int64_t magnitude = whole < 0 ? -static_cast<int64_t>(whole) : whole;
            out += std::to_string(magnitude);
            break;
        }
    }
    AppendExponentSuffix(out);
}

std::string BigDouble::ToString(const text::Culture& culture) const {
    std::string out;
    AppendTo(out, culture);
    return out;
}

BigDouble BigDouble::Parse(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    if (const size_t e = lower.find('e'); e != std::string::npos) {
        const std::string_view whole = lower;
        const std::string_view mantissaText = whole.substr(0, e);
        std::string_view exponentText = whole.substr(e + 1);
        // A second 'e' ends the exponent, so "1e5e7" reads as 1e5; without one, npos keeps the
        // whole text.
        exponentText = exponentText.substr(0, exponentText.find('e'));
        const auto mantissa = text::ParseDouble(mantissaText);
        if (!mantissa.Ok()) ThrowNotANumber(text);
        const auto exponent = text::ParseInt64(exponentText);
        if (exponent.status == text::ParseStatus::Overflow) {
            throw std::out_of_range("Power of ten beyond 64 bits: \"" + std::string(text) + "\"");
        }
        if (!exponent.Ok()) ThrowNotANumber(text);
        return Normalize(mantissa.value, exponent.value);
    }
    // Compared with the original text, so only this exact spelling yields NaN; any other that
    // parses to NaN is rejected below.
    if (text == "NaN") return NaN();
    const auto value = text::ParseDouble(text);
    if (!value.Ok()) ThrowNotANumber(text);
    if (std::isnan(value.value)) throw std::invalid_argument("Invalid argument: " + std::string(text));
    return BigDouble(value.value);
}

float ToFloat(const BigDouble& value) {
    // Doubles from here on round to a float infinity; testing first keeps the conversion defined.
    constexpr double overflow = 0x1.ffffffp127;
    // NaN fails both comparisons and passes through the cast as NaN.
    const double d = value.ToDouble();
    if (d >= overflow) return std::numeric_limits<float>::infinity();
    if (d <= -overflow) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

// Rounds to float before the floor, so 2.99999999 gives 3.
int32_t FloorToInt(const BigDouble& value) {
    return math::FloorToInt(ToFloat(value));
}

// Only exponent 0 drops its decimals: 2.75 gives "2", where ToString gives "2.75".
std::string ToInventoryItemString(const BigDouble& value, const text::Culture& culture) {
    if (value.Exponent() != 0) return value.ToString(culture);
    return text::FormatNumber(std::floor(value.Mantissa()), "0", culture);
}

}  // namespace px
