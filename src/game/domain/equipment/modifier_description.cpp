/*
 * Turns a stat modifier into the line of text shown to the player. DescribeModifier picks the form
 * by mode: the additive modes go through GeneralNumberText, the percent modes through BigDouble's
 * own ToString. GeneralNumberText in turn hands DoubleGeneralText either the whole value or, for
 * very large and very small numbers, just the mantissa.
 */
#include "game/domain/equipment/modifier_description.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace px::equipment {

namespace {

// A double's shortest round-trip digits, fixed from 1e-5 up to below 1e15 and otherwise "d.dddE+XX" with at
// least two exponent digits, as the invariant general form writes it.
std::string DoubleGeneralText(double value) {
    char buffer[64];
    // Written in scientific form first to learn the exponent of the shortest digits: 1500 gives
    // "1.5e+03", so the exponent is 3 and the fixed form "1500" is returned.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc()) return "NaN";
    const std::string_view scientific(buffer, end - buffer);
    const size_t e = scientific.find('e');
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    if (exponent >= -5 && exponent < 15) {
        const auto [fixedEnd, fixedError] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        return fixedError == std::errc() ? std::string(buffer, fixedEnd - buffer) : "NaN";
    }
    // The sign is written apart from the absolute exponent so that the padding to two places
    // counts digits alone, as in "1E-07".
    return fmt::format("{}E{}{:02}", scientific.substr(0, e), exponent < 0 ? '-' : '+', std::abs(exponent));
}

}  // namespace

std::string GeneralNumberText(const BigDouble& value) {
    if (BigDouble::IsNaN(value)) return "NaN";
    if (BigDouble::IsPositiveInfinity(value)) return "Infinity";
    if (BigDouble::IsNegativeInfinity(value)) return "-Infinity";
    if (value.Mantissa() == 0) return "0";
    // Every power in this range fits a double, but not all of them print as fixed digits: 0.000002
    // has power -6 and comes out as "2E-06".
    if (value.Exponent() >= -6 && value.Exponent() <= 20) return DoubleGeneralText(value.ToDouble());
    // A negative power brings its own minus sign, so just the plus has to be added.
    return fmt::format("{}E{}{}", DoubleGeneralText(value.Mantissa()), value.Exponent() >= 0 ? "+" : "",
                       value.Exponent());
}

std::string DescribeModifier(std::string_view displayName, const BigDouble& value, processing_pipelines::Mode mode,
                             std::string_view ownerId) {
    using processing_pipelines::Mode;
    switch (mode) {
        case Mode::Add:
        case Mode::AddPostMultiply: return fmt::format("{}: +{}", displayName, GeneralNumberText(value));
        case Mode::AddToMultiplier: return fmt::format("{}: +{}%", displayName, (value * BigDouble(100.0)).ToString());
        case Mode::Multiply:
            // A factor counts from one, so 1.25 shows 25 percent, the same as 0.25 does under
            // AddToMultiplier.
            return fmt::format("{}: +{}%", displayName, ((value - BigDouble::One()) * BigDouble(100.0)).ToString());
    }
    throw std::out_of_range(fmt::format("Invalid modifier mode: {} for {}", static_cast<int32_t>(mode), ownerId));
}

}  // namespace px::equipment
