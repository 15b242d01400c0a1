/*
 * Turns cell text into numbers and booleans without consulting the locale. The four numeric
 * parsers share ParseNumber, which trims, checks the opening characters and leaves the conversion
 * to from_chars. Errors raised here carry no row or column, since a parser sees only the cell;
 * ConvertCell adds the place.
 */
#include "common/sheets/cell_parser.h"

#include <charconv>
#include <system_error>

#include <fmt/format.h>

namespace px::sheets {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void NotA(std::string_view type, std::string_view cell) {
    throw SheetError(SheetErrorKind::Format, fmt::format("\"{}\" is not {}", cell, type));
}

// For " +42 " the trimmed text is "+42", digits is "42" and the result is 42. An empty or blank
// cell is a Format error, not zero.
template <class T>
T ParseNumber(std::string_view cell, std::string_view type) {
    const std::string_view text = TrimBlanks(cell);
    // from_chars takes a minus but no plus, and reads "inf" and "nan" as floats, which a sheet must not hold.
    std::string_view digits = text;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
    // Looks past one sign, so "-inf", "+-5" and a lone "." fail here, while "-.5" passes for
    // floating types.
    const bool startsWell =
        !digits.empty() && (IsDigit(digits[0]) || (std::is_floating_point_v<T> && digits[0] == '.' &&
                                                   digits.size() > 1 && IsDigit(digits[1])));
    if (!startsWell) NotA(type, cell);
    // Only a plus is dropped; a minus must still reach from_chars. Reading text[0] needs the check
    // above, which rules out empty text.
    const std::string_view number = text[0] == '+' ? digits : text;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    T value{};
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
        result = std::from_chars(first, last, value, std::chars_format::general);
    } else {
        result = std::from_chars(first, last, value);
    }
    if (result.ec == std::errc::result_out_of_range) {
        throw SheetError(SheetErrorKind::Overflow, fmt::format("\"{}\" is out of range for {}", cell, type));
    }
    // from_chars stops at the first character it cannot use, so the end is compared too: "12abc"
    // and, for an integer, "1.5" are rejected instead of being cut to 12 and 1.
    if (result.ec != std::errc() || result.ptr != last) NotA(type, cell);
    return value;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

int32_t CellParser<int32_t>::Parse(std::string_view cell) {
    return ParseNumber<int32_t>(cell, "an integer");
}

int64_t CellParser<int64_t>::Parse(std::string_view cell) {
    return ParseNumber<int64_t>(cell, "an integer");
}

float CellParser<float>::Parse(std::string_view cell) {
    return ParseNumber<float>(cell, "a number");
}

double CellParser<double>::Parse(std::string_view cell) {
    return ParseNumber<double>(cell, "a number");
}

bool CellParser<bool>::Parse(std::string_view cell) {
    const std::string_view text = TrimBlanks(cell);
    const auto equals = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < text.size(); ++i) {
            // Setting bit 0x20 lowers an ASCII capital: 'T' (0x54) becomes 't' (0x74). The words
            // passed in must therefore be lower case.
            if ((text[i] | 0x20) != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    NotA("true or false", cell);
}

}  // namespace px::sheets
