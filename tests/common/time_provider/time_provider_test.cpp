/*
 * Checks that TimeProvider answers calendar questions by the local date of its clock, and that
 * FakeTimeProvider does the same from a time of its own. Most cases fix the clock at an instant
 * where local and UTC dates differ, since a mix-up of the two shows there. The last test needs a
 * frame loop as well, because waiting for the next day is measured in scaled frame time and not by
 * the clock.
 */
#include "common/time_provider/time_provider.h"

#include <gtest/gtest.h>

#include "core/tasks/frame_loop.h"
#include "engine/app/clock.h"

namespace px::time_provider {
namespace {

DateTime Utc(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return DateTime::FromCivil(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
}
DateTimeOffset At(int year, int month, int day, int hour, int minute, int second, double offsetHours) {
    return DateTimeOffset(DateTime::FromCivil(year, month, day, hour, minute, second),
                          TimeSpan::FromHours(offsetHours));
}

// A zone at +1 that moves to +2 at 2026-03-29 01:00 UTC (02:00 local), as central Europe does.
class SummerTimeClock final : public app::Clock {
public:
    TimeSpan RealTime() const override { return {}; }
    DateTime UtcNow() const override { return now; }
    // The offset depends on the instant asked about, not on now, so a caller can ask for the
    // offset that will hold at a future midnight.
    TimeSpan LocalOffset(DateTime utc) const override { return TimeSpan::FromHours(utc < Utc(2026, 3, 29, 1) ? 1 : 2); }
    DateTime now;
};

TEST(TimeProvider, MidnightIsTheNextLocalCalendarDate) {
    app::SimulatedClock clock(Utc(2026, 5, 31, 22), TimeSpan::FromHours(2));  // 00:00 local
    TimeProvider provider(clock);
    EXPECT_EQ(provider.GetNow(), DateTimeOffset::FromUtc(Utc(2026, 5, 31, 22)));
    EXPECT_EQ(provider.GetNow().Offset(), TimeSpan::FromHours(2));
    EXPECT_EQ(provider.GetNowUtc().Offset(), TimeSpan());
    // At midnight itself the answer is the whole day ahead, not zero. The UTC date still has two
    // hours to go, from 22:00.
    EXPECT_EQ(provider.GetTimeUntilMidnight(), TimeSpan::FromHours(24));
    EXPECT_EQ(provider.GetTimeUntilMidnightUtc(), TimeSpan::FromHours(2));

    SummerTimeClock summer;
    // The next local midnight falls under the offset +2, at 22:00 UTC on the 29th. Using the
    // current +1 for it would give 24 hours.
    summer.now = Utc(2026, 3, 28, 23);  // 2026-03-29 00:00 local, a day of 23 hours
    EXPECT_EQ(TimeProvider(summer).GetTimeUntilMidnight(), TimeSpan::FromHours(23));
}

TEST(TimeProvider, DaysAreLocalDatesWhateverOffsetATimestampWasStoredWith) {
    // 00:05 local at +10: five minutes ago was 14:00 UTC of the day before in UTC terms, but today locally.
    app::SimulatedClock clock(Utc(2026, 5, 31, 14, 5), TimeSpan::FromHours(10));
    TimeProvider provider(clock);
    // 14:00 UTC is 00:00 local on June 1, the very start of today, so the lower bound is
    // inclusive.
    EXPECT_TRUE(provider.IsToday(DateTimeOffset::FromUtc(Utc(2026, 5, 31, 14, 0))));

    struct Case {
        DateTimeOffset date;
        bool today, future, past;
    };
    // For each date exactly one of the three answers is true.
    const Case cases[] = {
        {At(2026, 6, 1, 0, 0, 0, 10), true, false, false},      // earlier today
        {At(2026, 6, 1, 23, 59, 59, 10), true, false, false},   // later today
        {At(2026, 6, 2, 0, 0, 1, 10), false, true, false},      // a second after the next midnight
        {At(2026, 5, 31, 23, 59, 59, 10), false, false, true},  // a second before the last midnight
        {DateTimeOffset(), false, false, true},                 // the minimum timestamp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.UtcDateTime().ToIso8601());
        EXPECT_EQ(provider.IsToday(c.date), c.today);
        EXPECT_EQ(provider.IsOtherDayInFuture(c.date), c.future);
        EXPECT_EQ(provider.IsOtherDayInPast(c.date), c.past);
    }
}

TEST(TimeProvider, OffsetsShiftNowButTheDebugCallDoesNothing) {
    app::SimulatedClock clock(Utc(2026, 1, 1, 12));
    TimeProvider provider(clock, 1.2345f);
    // The second constructor argument is in seconds and is rounded to whole milliseconds: 1.2345 s
    // becomes 1235 ms.
    EXPECT_EQ(provider.GetNowUtc(), DateTimeOffset::FromUtc(Utc(2026, 1, 1, 12) + TimeSpan::FromMilliseconds(1235)));
    provider.DebugSetSystemTimeOffset(TimeSpan::FromDays(3));
    EXPECT_EQ(provider.GetNowUtc(), DateTimeOffset::FromUtc(Utc(2026, 1, 1, 12) + TimeSpan::FromMilliseconds(1235)));
    provider.SetDebugSystemTimeOffset(TimeSpan::FromHours(1));
    // The debug offset comes on top of the one from the constructor: one hour and 1235 ms after
    // 12:00. The three days from the call before leave no trace.
    EXPECT_EQ(provider.GetNowUtc(), DateTimeOffset::FromUtc(Utc(2026, 1, 1, 13) + TimeSpan::FromMilliseconds(1235)));
}

TEST(FakeTimeProvider, StartsAtNoonLocalAndCountsUtcMidnightInUtc) {
    app::SimulatedClock clock(Utc(2026, 1, 1, 0), TimeSpan::FromHours(2));
    FakeTimeProvider fake(clock);
    // The fake takes the zone offset from the clock but not its date: noon local at +2 is 10:00
    // UTC.
    EXPECT_EQ(fake.GetNow().Local(), DateTime::FromCivil(2023, 1, 1, 12));
    EXPECT_EQ(fake.GetNowUtc(), DateTimeOffset::FromUtc(Utc(2023, 1, 1, 10)));
    EXPECT_EQ(fake.GetTimeUntilMidnight(), TimeSpan::FromHours(12));
    EXPECT_EQ(fake.GetTimeUntilMidnightUtc(), TimeSpan::FromHours(14));  // not the 12 hours to local midnight

    fake.SetFakeNow(DateTimeOffset::FromUtc(Utc(2023, 6, 30, 23)));  // 2023-07-01 01:00 local
    EXPECT_EQ(fake.GetNow().Local(), DateTime::FromCivil(2023, 7, 1, 1));
    EXPECT_EQ(fake.GetTimeUntilMidnightUtc(), TimeSpan::FromHours(1));
    // Local midnight at +2 is 22:00 UTC. So 22:30 is already July 1, the fake's today, and 21:59
    // in the next check is still June 30.
    EXPECT_TRUE(fake.IsToday(DateTimeOffset::FromUtc(Utc(2023, 6, 30, 22, 30))));
    EXPECT_TRUE(fake.IsOtherDayInPast(DateTimeOffset::FromUtc(Utc(2023, 6, 30, 21, 59))));
}

TEST(TimeProvider, WaitUntilNextDayCountsScaledFrameTimeFixedAtTheCall) {
    tasks::testing::FrameLoop loop;
    // Ten seconds before midnight, so the wait needs ten seconds of scaled frame time.
    app::SimulatedClock clock(Utc(2026, 1, 1, 23, 59, 50));
    TimeProvider provider(clock);
    tasks::CancellationSource cancel;
    loop.Begin();
    tasks::Task<> wait = provider.WaitUntilNextDay({});
    tasks::Task<> cancelled = provider.WaitUntilNextDay(cancel.Token());
    loop.RunPoints();
    clock.Advance(TimeSpan::FromHours(1));  // the wall clock does not matter once the wait is made
    loop.Frame(5, 0);                       // no scaled time passes
    loop.Frame(5);
    // Five of the ten seconds have passed; the frame with time scale 0 added nothing.
    EXPECT_FALSE(wait.IsDone());
    cancel.Cancel();
    // Cancelling ends the wait at once, with no further frame, and leaves the other wait running.
    EXPECT_EQ(cancelled.Status(), tasks::TaskStatus::Cancelled);
    loop.Frame(5);
    EXPECT_EQ(wait.Status(), tasks::TaskStatus::Succeeded);
}

}  // namespace
}  // namespace px::time_provider
