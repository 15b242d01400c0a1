/*
 * Checks calendar conversion, clamped arithmetic and ISO 8601 parsing of the time types.
 * Out-of-range civil dates throw, arithmetic stops at the ends of the range, and unparsable text
 * gives an empty result instead of an exception.
 */
#include "core/time/date_time.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(DateTime, CivilDatesRoundTripAcrossLeapYearsAndCenturies) {
    struct Case {
        int year, month, day;
    };
    // Both ends of the supported years, leap days in 1600 and 2000, the day after February in the
    // non-leap year 1900, and day 366 of 2024.
    for (const Case& c : {Case{1, 1, 1}, Case{1600, 2, 29}, Case{1900, 3, 1}, Case{2000, 2, 29}, Case{2024, 12, 31},
                          Case{9999, 12, 31}}) {
        const DateTime date = DateTime::FromCivil(c.year, c.month, c.day, 13, 14, 15, 16);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.Hour(), 13);
        EXPECT_EQ(date.Millisecond(), 16);
    }
    // 1900 is divisible by 100 but not by 400, so it has no February 29.
    EXPECT_THROW(DateTime::FromCivil(1900, 2, 29), std::out_of_range);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 28).DayOfWeek(), 1);  // a Monday
}

TEST(DateTime, ArithmeticSaturatesInsteadOfOverflowing) {
    EXPECT_EQ((DateTime::MaxValue() + TimeSpan::FromDays(1)).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ((DateTime() - TimeSpan(1)).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::Max());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
    // -90 seconds is minus one minute and minus 30 seconds: the component keeps the sign.
    EXPECT_EQ(TimeSpan::FromSeconds(-90).Seconds(), -30);
}

TEST(DateTimeOffset, ParsesZonesAndRejectsGarbage) {
    const auto utc = DateTimeOffset::ParseIso8601("2026-12-28T20:36:00Z");
    const auto east = DateTimeOffset::ParseIso8601("2026-12-28T22:36:00+02:00");
    ASSERT_TRUE(utc && east);
    // Equality compares the instant: 22:36 at +02:00 is 20:36 UTC.
    EXPECT_EQ(*utc, *east);
    EXPECT_EQ(east->UtcDateTime().Hour(), 20);
    EXPECT_EQ(DateTimeOffset::ParseIso8601("2026-12-28T20:36:00.5Z")->UtcTicks() - utc->UtcTicks(),
              TimeSpan::TicksPerSecond / 2);
    for (const char* bad :
         {"", "2026-13-01", "2026-02-30", "2026-12-28T25:00", "2026-12-28x", "2026-12-28T20:36:00."}) {
        EXPECT_FALSE(DateTimeOffset::ParseIso8601(bad)) << bad;
    }
}

}  // namespace
}  // namespace px
