#pragma once

#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "core/time/date_time.h"
#include "core/time/time_span.h"
#include "engine/app/clock.h"

namespace px::time_provider {

// The one place game logic asks for the time. Timestamps compare by the instant they name. Day boundaries are the
// device's local calendar dates: a timestamp belongs to the local date its instant falls on, whatever offset it
// was stored with (a stored timestamp holds the UTC instant).
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    // Now, in the device's local offset.
    virtual DateTimeOffset GetNow() const = 0;
    // Now, at offset 0.
    virtual DateTimeOffset GetNowUtc() const = 0;
    // Until the next local midnight: 24 hours at exactly 00:00, 23 or 25 across a daylight-saving change.
    virtual TimeSpan GetTimeUntilMidnight() const = 0;
    // Until the next 00:00 UTC.
    virtual TimeSpan GetTimeUntilMidnightUtc() const = 0;
    // A delay of GetTimeUntilMidnight() as it is at the call, counted in scaled frame time: it does not advance while
    // no frames run and follows the time scale. Needs an installed scheduler.
    virtual tasks::Task<> WaitUntilNextDay(tasks::CancellationToken token) const = 0;
    // On today's local date.
    virtual bool IsToday(DateTimeOffset date) const = 0;
    // Not today, and later than now.
    virtual bool IsOtherDayInFuture(DateTimeOffset date) const = 0;
    // Not today, and earlier than now.
    virtual bool IsOtherDayInPast(DateTimeOffset date) const = 0;
    // Called by the debug menu; has no effect.
    virtual void DebugSetSystemTimeOffset(TimeSpan) {}
};

// The calendar arithmetic both providers share, in the device zone that the clock describes.
namespace calendar {

// The same instant at the device zone's offset for it.
DateTimeOffset ToLocal(const app::Clock& clock, DateTimeOffset instant);
// The instant at which the device's clock shows this local time (the later reading when it shows it twice, the
// offset after a skipped hour when never).
DateTimeOffset FromLocalClockTime(const app::Clock& clock, DateTime local);
TimeSpan Between(DateTimeOffset from, DateTimeOffset to);
TimeSpan UntilNextLocalMidnight(const app::Clock& clock, DateTimeOffset now);
TimeSpan UntilNextUtcMidnight(DateTimeOffset now);
bool IsSameLocalDate(const app::Clock& clock, DateTimeOffset a, DateTimeOffset b);
tasks::Task<> WaitScaled(TimeSpan duration, tasks::CancellationToken token);

}  // namespace calendar

// Reads the device clock afresh at every call, through the engine's clock.
class TimeProvider final : public ITimeProvider {
public:
    // The clock must outlive the provider. The offset is rounded to the nearest millisecond; the game passes 0.
    explicit TimeProvider(const app::Clock& clock, float serverTimeOffsetInSeconds = 0);

    // The device clock's local time plus DebugSystemTimeOffset and the server offset, at the device's offset.
    DateTimeOffset GetNow() const override;
    DateTimeOffset GetNowUtc() const override;
    TimeSpan GetTimeUntilMidnight() const override;
    TimeSpan GetTimeUntilMidnightUtc() const override;
    tasks::Task<> WaitUntilNextDay(tasks::CancellationToken token) const override;
    bool IsToday(DateTimeOffset date) const override;
    bool IsOtherDayInFuture(DateTimeOffset date) const override;
    bool IsOtherDayInPast(DateTimeOffset date) const override;

    TimeSpan DebugSystemTimeOffset() const { return debugSystemTimeOffset_; }
    void SetDebugSystemTimeOffset(TimeSpan offset) { debugSystemTimeOffset_ = offset; }

private:
    const app::Clock& clock_;
    TimeSpan serverTimeOffset_;
    TimeSpan debugSystemTimeOffset_;
};

// Answers from a settable now; the device zone still comes from the clock.
class FakeTimeProvider final : public ITimeProvider {
public:
    // Now starts at 2023-01-01 12:00 local time. The clock must outlive the provider.
    explicit FakeTimeProvider(const app::Clock& clock);

    void SetFakeNow(DateTimeOffset now) { fakeNow_ = now; }

    DateTimeOffset GetNow() const override;
    DateTimeOffset GetNowUtc() const override;
    TimeSpan GetTimeUntilMidnight() const override;
    TimeSpan GetTimeUntilMidnightUtc() const override;
    tasks::Task<> WaitUntilNextDay(tasks::CancellationToken token) const override;
    bool IsToday(DateTimeOffset date) const override;
    bool IsOtherDayInFuture(DateTimeOffset date) const override;
    bool IsOtherDayInPast(DateTimeOffset date) const override;

private:
    const app::Clock& clock_;
    DateTimeOffset fakeNow_;
};

}  // namespace px::time_provider
