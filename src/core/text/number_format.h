#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/text/culture.h"

namespace px::text {

// Formats a number by a format text, rounding the shown last digit half away from zero. A float is rounded from
// its shortest round-trip decimal digits, so 1.005 shows as 1.01 with "0.##".
//
// Custom formats: "0" forces a digit, "#" shows one if significant, "." is the decimal point, a "," between digit
// places groups the integer part by three, "%" multiplies by 100 and writes the percent symbol; any other
// character is written as it stands ("0.#", "0.##", "#,0", "0.0", "0.").
// Standard formats: a letter and an optional precision: "F2" fixed, "N0" fixed with groups, "P0" percent with
// groups, "D" or "D5" whole numbers padded with zeros. An empty format writes the shortest round-trip form.
// Infinities are written "Infinity" and "-Infinity", NaN "NaN". An unknown standard letter throws
// std::invalid_argument.
void AppendNumber(std::string& out, double value, std::string_view format,
                  const Culture& culture = Culture::Invariant());
void AppendNumber(std::string& out, float value, std::string_view format,
                  const Culture& culture = Culture::Invariant());
void AppendNumber(std::string& out, int64_t value, std::string_view format,
                  const Culture& culture = Culture::Invariant());

template <typename T>
    requires std::is_arithmetic_v<T>
std::string FormatNumber(T value, std::string_view format, const Culture& culture = Culture::Invariant()) {
    std::string out;
    if constexpr (std::is_integral_v<T>) {
        AppendNumber(out, static_cast<int64_t>(value), format, culture);
    } else {
        AppendNumber(out, value, format, culture);
    }
    return out;
}

}  // namespace px::text
