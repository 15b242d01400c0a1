/*
 * Reads numbers from text without regard to locale and reports failure through the status, not by
 * exceptions. Both paths trim the text and leave the conversion to std::from_chars, after handling
 * what that function does not accept, such as a leading plus. Floats first pass through
 * Canonicalise, which checks the syntax and builds a cleaned copy. An empty result, {}, stands for
 * ParseStatus::Format, and a conversion counts only if it used up the whole text.
 */
#include "core/text/parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace px::text {
namespace {

// A fixed set, whereas std::isspace would follow the C locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Folds ASCII letters only; texts of different length are unequal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks the invariant float syntax and copies the number without its group separators and leading "+".
// Sets `decimalMagnitude` to roughly the power of ten of the value, which decides between infinity and zero
// when the value lies beyond the double range.
bool Canonicalise(std::string_view text, std::string& out, int64_t& decimalMagnitude) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') out += '-';
        ++i;
    }
    int64_t integerDigits = 0;
    int64_t leadingFractionZeros = 0;
    bool seenNonZero = false;
    bool anyDigit = false;
    bool lastWasDigit = false;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] == ',') {
            // A comma must follow a digit, so ",1" and "1,,2" fail. The size of the groups is not
            // checked: "1,2,3" reads as 123.
            if (!lastWasDigit) return false;
            lastWasDigit = false;
            continue;
        }
        anyDigit = lastWasDigit = true;
        // Leading zeros do not count towards the magnitude: "007" has one integer digit.
        seenNonZero = seenNonZero || text[i] != '0';
        if (seenNonZero) ++integerDigits;
        out += text[i];
    }
    if (i < text.size() && text[i] == '.') {
        out += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            anyDigit = true;
            if (!seenNonZero && text[i] == '0') ++leadingFractionZeros;
            seenNonZero = seenNonZero || text[i] != '0';
            out += text[i];
        }
    }
    // Refuses a lone sign or point, while ".5" and "5." pass.
    if (!anyDigit) return false;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        if (negative) out += '-';
        if (i == text.size()) return false;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            out += text[i];
            // The cap keeps a very long exponent from overflowing int64_t. The text copied to out
            // stays complete; only the magnitude estimate is limited.
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), int64_t{1} << 40);
        }
        if (negative) exponent = -exponent;
    }
    // Only the sign of the estimate matters to the caller: "1e400" gives 1 + 400 = 401,
    // "0.001e-400" gives -2 - 400 = -402.
    decimalMagnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    return i == text.size();
}

template <typename T>
ParseResult<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // Once the plus is gone, from_chars would take "+-5" as -5, so a second sign is refused
        // here.
        if (text.starts_with('-')) return {};
    }
    if (text.empty() || text.starts_with('+')) return {};
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports out of range even if other characters follow the digits. Only a text
        // made wholly of digits is an Overflow; "99999999999999999999x" is a Format error.
        const bool allDigits = std::all_of(text.begin() + (text.front() == '-' ? 1 : 0), text.end(), IsDigit);
        return {.value = {}, .status = allDigits ? ParseStatus::Overflow : ParseStatus::Format};
    }
    // from_chars stops at the first character it cannot use, so "12x" and "12.5" convert in part
    // and must be refused by the end position.
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return {.value = value, .status = ParseStatus::Ok};
}

template <typename T>
ParseResult<T> ParseFloating(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    std::string_view word = text;
    if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
    // The words come before Canonicalise, which accepts digits only. Infinity may carry a sign;
    // "nan" is compared with the signed text, so "-nan" is a Format error.
    if (EqualsIgnoringCase(word, "infinity")) {
        const T infinity = std::numeric_limits<T>::infinity();
        return {.value = negative ? -infinity : infinity, .status = ParseStatus::Ok};
    }
    if (EqualsIgnoringCase(text, "nan"))
        return {.value = std::numeric_limits<T>::quiet_NaN(), .status = ParseStatus::Ok};
    std::string canonical;
    int64_t magnitude = 0;
    if (!Canonicalise(text, canonical, magnitude)) return {};
    T value{};
    const auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars does not say here whether the value was too large or too small, so the
        // magnitude decides. For a float, "1e39" estimates 40 and becomes infinity, while "-1e-60"
        // estimates -59 and becomes a negative zero.
        const T limit = magnitude > 0 ? std::numeric_limits<T>::infinity() : T{0};
        return {.value = negative ? -limit : limit, .status = ParseStatus::Ok};
    }
    if (error != std::errc{} || end != canonical.data() + canonical.size()) return {};
    return {.value = value, .status = ParseStatus::Ok};
}

}  // namespace

ParseResult<int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}
ParseResult<int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
ParseResult<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}
// Converts straight to float, so the value is rounded once and the range limits are those of
// float.
ParseResult<float> ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}

}  // namespace px::text
