/*
 * Writes a BigDouble as text in general, exponential or fixed notation. FormatBigDouble settles
 * the special values, has the format split into a letter and an optional precision, and passes
 * both to one of three writers. These go through a plain double while the exponent is small
 * enough, and otherwise build the text from the mantissa's digits and the exponent.
 */
#include "common/big_numbers/big_double_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "core/text/number_format.h"

namespace px {
namespace {

// The letter is upper case, or '\0' for a format that FormatBigDouble will reject. Absent places
// let each notation use its own default.
struct FormatSpecifier {
    char letter;
    std::optional<int> places;
};

// A letter and at most two digits; anything else has no letter, which no format accepts.
FormatSpecifier ParseFormatSpecifier(std::string_view format) {
    if (format.empty()) return {'R', std::nullopt};
    const char letter = format[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    const std::string_view digits = format.substr(1);
    if (!isLetter || digits.size() > 2) return {'\0', std::nullopt};
    // Clearing bit 0x20 upper-cases an ASCII letter, 'f' to 'F'; it holds only after the letter
    // test above.
    if (digits.empty()) return {static_cast<char>(letter & ~0x20), std::nullopt};
    int places = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), places);
    // from_chars stops at a character it can't read without reporting an error, so the end test is
    // what rejects "F2x".
    if (error != std::errc{} || end != digits.data() + digits.size()) return {'\0', std::nullopt};
    return {static_cast<char>(letter & ~0x20), places};
}

std::string ToFixed(double value, std::optional<int> places) {
    return text::FormatNumber(value, places ? "F" + std::to_string(*places) : std::string("F"));
}

void AppendExponent(std::string& out, int64_t exponent) {
    out += exponent >= 0 ? "E+" : "E-";
    out += std::to_string(exponent >= 0 ? exponent : -exponent);
}

// A double in general notation: the shortest round-trip digits, or with places that many significant digits,
// written plainly unless the power of ten reaches the digit count (15 for the shortest form) or falls below -5.
std::string GeneralDouble(double value, std::optional<int> places) {
    // An infinity or NaN must leave here, since its text has no 'e' to split at.
    if (!places || *places == 0 || !std::isfinite(value)) return text::FormatNumber(value, "G");
    char buffer[64];
    // The precision counts digits after the first: 1234.5 with 3 places gives "1.23e+03".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, *places - 1);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    // Read after the rounding, which can raise it: 999.6 with 3 places is "1.00e+03", so the power
    // is 3, not 2.
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = value < 0 ? "-" : "";
    if (exponent >= *places || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        if (std::abs(exponent) < 10) out += '0';
        out += std::to_string(std::abs(exponent));
        return out;
    }
    // For 0.00123 the exponent is -3: two zeros, then "123".
    if (exponent < 0) return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t whole = static_cast<size_t>(exponent) + 1;
    // Puts back the zeros trimmed above: 100 is the digit "1" with three whole places.
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string FormatGeneral(const BigDouble& value, std::optional<int> places) {
    if (value.Mantissa() == 0) return "0";
    // Inside this range GeneralDouble may still choose an exponent itself: 12345 with 3 places
    // becomes "1.23E+04".
    if (value.Exponent() >= -6 && value.Exponent() <= 20) return GeneralDouble(value.ToDouble(), places);
    std::string out = GeneralDouble(value.Mantissa(), places);
    AppendExponent(out, value.Exponent());
    return out;
}

std::string FormatExponential(const BigDouble& value, std::optional<int> places) {
    // With 2 places 12345 becomes "1.23E+4"; without places the mantissa keeps its round-trip
    // digits.
    std::string out = places ? ToFixed(value.Mantissa(), places) : text::FormatNumber(value.Mantissa(), "R");
    AppendExponent(out, value.Exponent());
    return out;
}

std::string FormatFixed(const BigDouble& value, std::optional<int> places) {
    if (value.Exponent() <= 16) return ToFixed(value.ToDouble(), places);
    // Beyond a double's whole digits: the mantissa's digits, then zeros down to the units.
    std::string out = value.Mantissa() < 0 ? "-" : "";
    std::string digits;
    for (const char c : text::FormatNumber(std::fabs(value.Mantissa()), "R")) {
        if (c >= '0' && c <= '9') digits += c;
    }
    out += digits;
    // 1.25e20 has the digits "125" and needs 21, so 18 zeros follow. The exponent is at least 17
    // here and a double's round-trip form has at most 17 digits, so the unsigned count can't drop
    // below zero.
    out.append(static_cast<size_t>(value.Exponent() + 1) - digits.size(), '0');
    const int decimals = places.value_or(2);
    if (decimals > 0) out += "." + std::string(static_cast<size_t>(decimals), '0');
    return out;
}

}  // namespace

std::string FormatBigDouble(const BigDouble& value, std::string_view format) {
    // Comes before the format is read, so NaN never throws for a bad one.
    if (BigDouble::IsNaN(value)) return "NaN";
    if (value.Exponent() == BigDouble::ExpLimit) return value.Mantissa() < 0 ? "-Infinity" : "Infinity";
    const FormatSpecifier specifier = ParseFormatSpecifier(format);
    switch (specifier.letter) {
        case 'G':
        case 'R': return FormatGeneral(value, specifier.places);
        case 'E': return FormatExponential(value, specifier.places);
        case 'F': return FormatFixed(value, specifier.places);
        default: break;
    }
    // Only the first character is reported: "F123" is refused as 'F'.
    const char shown = format.empty() ? ' ' : format[0];
    throw std::invalid_argument("Unknown string format '" + std::string(1, shown) + "'");
}

}  // namespace px
