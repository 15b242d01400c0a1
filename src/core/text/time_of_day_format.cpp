/*
 * Walks the culture's short time pattern one run of equal characters at a time and turns each run
 * into a number, a designator or literal text.
 */
#include "core/text/time_of_day_format.h"

#include <string_view>

#include <fmt/format.h>

namespace px::text {

std::string FormatShortTime(int hour, int minute, const Culture& culture) {
    const std::string_view pattern = culture.shortTimePattern;
    const std::string& designator = hour < 12 ? culture.amDesignator : culture.pmDesignator;
    // Both midnight and noon are 12 on this clock: 0 and 12 give 12, 13 gives 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char letter = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
        switch (letter) {
            case 'H':
            case 'h':
            case 'm': {
                const int value = letter == 'H' ? hour : letter == 'h' ? hour12 : minute;
                out += run >= 2 ? fmt::format("{:02}", value) : fmt::format("{}", value);
                break;
            }
            case 't': out += run >= 2 ? designator : designator.substr(0, 1); break;
            case '\'':
            case '"': {
                const size_t close = pattern.find(letter, i + 1);
                // An unclosed quote takes the rest of the pattern; run then steps past the end,
                // which ends the loop.
                const size_t end = close == std::string_view::npos ? pattern.size() : close;
                out += pattern.substr(i + 1, end - i - 1);
                run = end + 1 - i;
                break;
            }
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                // Replaces the counted run, so that of several backslashes each pair writes one. A
                // backslash at the very end writes nothing.
                run = 2;
                break;
            default: out.append(run, letter);
        }
        i += run;
    }
    return out;
}

}  // namespace px::text
