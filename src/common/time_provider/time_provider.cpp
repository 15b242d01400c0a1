/*
 * Answers time questions by reducing timestamps to instants and asking the clock for the device
 * offset at each instant. The calendar functions hold this arithmetic, and both providers supply a
 * now for it. The real provider takes that now from the clock plus two shifts, the fake one from a
 * stored value.
 */
#include "common/time_provider/time_provider.h"

#include <cmath>
#include <utility>

#include "core/tasks/scheduler.h"

namespace px::time_provider {

namespace calendar {

DateTimeOffset ToLocal(const app::Clock& clock, DateTimeOffset instant) {
    const DateTime utc = instant.UtcDateTime();
    const TimeSpan offset = clock.LocalOffset(utc);
    return DateTimeOffset(utc + offset, offset);
}

DateTimeOffset FromLocalClockTime(const app::Clock& clock, DateTime local) {
    // The offset in force a little after the reading decides; try the one before it when that does not give back
    // the same reading.
    const TimeSpan after = clock.LocalOffset((local + TimeSpan::FromHours(12)).WithKind(DateTimeKind::Utc));
    // The reading is only labelled UTC for these lookups, so both probes are off by the zone's own
    // offset; the loop therefore tests each guess.
    const TimeSpan before = clock.LocalOffset((local - TimeSpan::FromHours(12)).WithKind(DateTimeKind::Utc));
    for (const TimeSpan guess : {after, before}) {
        const DateTime utc = (local - guess).WithKind(DateTimeKind::Utc);
        if (clock.LocalOffset(utc) == guess) return DateTimeOffset(local, guess);
    }
    // In a zone going from +1 to +2 at 02:00, 02:30 does not exist: +2 gives 00:30 UTC, where +1
    // holds, and +1 gives 01:30 UTC, where +2 holds. Neither guess passes, and the answer uses +2.
    return DateTimeOffset(local, after);
}

// UTC ticks make the offsets irrelevant: from 12:00 at +2 to 12:00 at 0 is 2 hours. Negative when
// the second instant is earlier.
TimeSpan Between(DateTimeOffset from, DateTimeOffset to) {
    return TimeSpan(to.UtcTicks() - from.UtcTicks());
}

TimeSpan UntilNextLocalMidnight(const app::Clock& clock, DateTimeOffset now) {
    const DateTimeOffset local = ToLocal(clock, now);
    const DateTime nextMidnight = local.Local().Date().AddDays(1);
    // Midnight gets its own offset lookup, since a change later today would make the offset of now
    // wrong for it.
    return Between(now, FromLocalClockTime(clock, nextMidnight));
}

TimeSpan UntilNextUtcMidnight(DateTimeOffset now) {
    // At exactly 00:00 this is the following day, so the result is 24 hours and not zero.
    const DateTime nextMidnight = now.UtcDateTime().Date().AddDays(1);
    return Between(now, DateTimeOffset::FromUtc(nextMidnight));
}

bool IsSameLocalDate(const app::Clock& clock, DateTimeOffset a, DateTimeOffset b) {
    return ToLocal(clock, a).Local().Date() == ToLocal(clock, b).Local().Date();
}

tasks::Task<> WaitScaled(TimeSpan duration, tasks::CancellationToken token) {
    co_await tasks::Delay(duration, tasks::DelayClock::Scaled, std::move(token));
}

}  // namespace calendar

TimeProvider::TimeProvider(const app::Clock& clock, float serverTimeOffsetInSeconds)
    : clock_(clock),
      serverTimeOffset_(TimeSpan::FromMilliseconds(std::round(static_cast<double>(serverTimeOffsetInSeconds) * 1000))) {
}

DateTimeOffset TimeProvider::GetNow() const {
    const DateTimeOffset now = clock_.LocalNow();
    // Moving the reading while keeping the offset moves the instant by exactly the two shifts.
    return DateTimeOffset(now.Local() + debugSystemTimeOffset_ + serverTimeOffset_, now.Offset());
}

DateTimeOffset TimeProvider::GetNowUtc() const {
    return DateTimeOffset::FromUtc(GetNow().UtcDateTime());
}

TimeSpan TimeProvider::GetTimeUntilMidnight() const {
    return calendar::UntilNextLocalMidnight(clock_, GetNow());
}

TimeSpan TimeProvider::GetTimeUntilMidnightUtc() const {
    return calendar::UntilNextUtcMidnight(GetNowUtc());
}

// Not a coroutine itself: the duration is worked out during the call, and the wait holds no
// reference to the provider.
tasks::Task<> TimeProvider::WaitUntilNextDay(tasks::CancellationToken token) const {
    return calendar::WaitScaled(GetTimeUntilMidnight(), std::move(token));
}

bool TimeProvider::IsToday(DateTimeOffset date) const {
    return calendar::IsSameLocalDate(clock_, date, GetNow());
}

// At 12:00, a date at 18:00 today is neither in the future nor in the past by these two methods.
bool TimeProvider::IsOtherDayInFuture(DateTimeOffset date) const {
    return !IsToday(date) && date > GetNow();
}

bool TimeProvider::IsOtherDayInPast(DateTimeOffset date) const {
    return !IsToday(date) && date < GetNow();
}

FakeTimeProvider::FakeTimeProvider(const app::Clock& clock)
    : clock_(clock), fakeNow_(calendar::FromLocalClockTime(clock, DateTime::FromCivil(2023, 1, 1, 12))) {}

// The offset is looked up at each call, so a fake now set at offset 0 still reads as device local
// time.
DateTimeOffset FakeTimeProvider::GetNow() const {
    return calendar::ToLocal(clock_, fakeNow_);
}

DateTimeOffset FakeTimeProvider::GetNowUtc() const {
    return DateTimeOffset::FromUtc(fakeNow_.UtcDateTime());
}

TimeSpan FakeTimeProvider::GetTimeUntilMidnight() const {
    return calendar::UntilNextLocalMidnight(clock_, GetNow());
}

TimeSpan FakeTimeProvider::GetTimeUntilMidnightUtc() const {
    return calendar::UntilNextUtcMidnight(GetNowUtc());
}

tasks::Task<> FakeTimeProvider::WaitUntilNextDay(tasks::CancellationToken token) const {
    return calendar::WaitScaled(GetTimeUntilMidnight(), std::move(token));
}

bool FakeTimeProvider::IsToday(DateTimeOffset date) const {
    return calendar::IsSameLocalDate(clock_, date, GetNow());
}

bool FakeTimeProvider::IsOtherDayInFuture(DateTimeOffset date) const {
    return !IsToday(date) && date > GetNow();
}

bool FakeTimeProvider::IsOtherDayInPast(DateTimeOffset date) const {
    return !IsToday(date) && date < GetNow();
}

}  // namespace px::time_provider
