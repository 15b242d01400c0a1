#pragma once

#include <cstdint>
#include <string_view>

namespace px::text {

// Locale-free parsing of numbers in the invariant syntax: leading and trailing white space and a leading sign are
// allowed; a float may also use "," between the digits of its integer part, "." as decimal point, an exponent,
// and the words "Infinity" and "NaN" (in any case). A float beyond the double range is an infinity, not an error.
enum class ParseStatus { Ok, Format, Overflow };

template <typename T>
struct ParseResult {
    T value{};
    ParseStatus status = ParseStatus::Format;
    bool Ok() const { return status == ParseStatus::Ok; }
};

ParseResult<int64_t> ParseInt64(std::string_view text);
ParseResult<int32_t> ParseInt32(std::string_view text);
ParseResult<double> ParseDouble(std::string_view text);
ParseResult<float> ParseFloat(std::string_view text);

}  // namespace px::text
