/*
 * Turns a time span into display text by testing units from the largest down and returning at the
 * first that fits. Both functions truncate, so nothing is rounded up to the next unit.
 */
#include "common/utilities/time_span_text.h"

#include <cstdlib>

#include <fmt/format.h>

namespace px::utilities {

std::string Format(TimeSpan span) {
    const auto days = std::llabs(span.Days());
    const int hours = std::abs(span.Hours());
    const int minutes = std::abs(span.Minutes());
    const int seconds = std::abs(span.Seconds());
    // The totals choose the pair and the components fill it; a zero second unit still prints, so
    // exactly three hours gives "3h 0m".
    if (span.TotalDays() >= 1) return fmt::format("{}d {}h", days, hours);
    if (span.TotalHours() >= 1) return fmt::format("{}h {}m", hours, minutes);
    if (span.TotalMinutes() >= 1) return fmt::format("{}m {}s", minutes, seconds);
    return fmt::format("{}s", seconds);
}

std::string FormatLong(TimeSpan span) {
    const auto days = span.Days();
    const int hours = span.Hours();
    const int minutes = span.Minutes();
    const int seconds = span.Seconds();
    // Smaller units are dropped: 47 hours has a day component of 1 and reads "1 day". Negative
    // components fail all these tests and reach the last line.
    if (days >= 2) return fmt::format("{} days", days);
    if (days == 1) return "1 day";
    if (hours >= 2) return fmt::format("{} hours", hours);
    if (hours == 1) return "1 hour";
    if (span.TotalMinutes() >= 1 && minutes >= 2) return fmt::format("{} minutes", minutes);
    if (minutes == 1) return "1 minute";
    if (span.TotalSeconds() >= 1 && seconds >= 2) return fmt::format("{} seconds", seconds);
    if (seconds == 1) return "1 second";
    return "0 seconds";
}

}  // namespace px::utilities
