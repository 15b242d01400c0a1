/*
 * Checks that a culture's short time pattern turns an hour and a minute into text, including its
 * day-half designators.
 */
#include "core/text/time_of_day_format.h"

#include <gtest/gtest.h>

namespace px::text {
namespace {

TEST(FormatShortTime, WritesTheCulturesPattern) {
    struct Case {
        const char* pattern;
        int hour;
        int minute;
        const char* written;
    };
    // On the 12-hour clock, hours 0 and 12 are both written as 12. Quoted text and a character
    // after a backslash are copied literally, so the h in "H\hmm" is not an hour, and a single m
    // leaves minute 4 unpadded.
    const Case cases[] = {
        {"HH:mm", 16, 5, "16:05"},       {"HH:mm", 0, 0, "00:00"},       {"H:mm", 7, 30, "7:30"},
        {"h:mm tt", 0, 15, "12:15 AM"},  {"h:mm tt", 12, 0, "12:00 PM"}, {"hh:mm t", 21, 9, "09:09 P"},
        {"HH'h'mm", 9, 41, "09h41"},     {"H\\hmm", 9, 41, "9h41"},      {"tt h:mm", 13, 1, "PM 1:01"},
        {"HH\"uur\"m", 23, 4, "23uur4"},
    };
    for (const Case& c : cases) {
        Culture culture;
        culture.shortTimePattern = c.pattern;
        EXPECT_EQ(FormatShortTime(c.hour, c.minute, culture), c.written) << c.pattern;
    }
    Culture morning;
    morning.shortTimePattern = "h:mm tt";
    morning.amDesignator = "vorm.";
    EXPECT_EQ(FormatShortTime(8, 0, morning), "8:00 vorm.");
    EXPECT_EQ(FormatShortTime(8, 0), "08:00") << "the invariant culture writes 24 hours";
}

}  // namespace
}  // namespace px::text
