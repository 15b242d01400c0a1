/*
 * Answers time questions from one field that the test assigns, with no clock or frame loop behind
 * it.
 */
#pragma once

#include "common/time_provider/time_provider.h"

namespace px::time_provider::testing {

// Now is whatever the test set; the calendar questions all answer no.
class SettableTimeProvider final : public ITimeProvider {
public:
    DateTimeOffset GetNow() const override { return now; }
    // The same instant as now, but with offset zero, whatever offset the test gave.
    DateTimeOffset GetNowUtc() const override { return DateTimeOffset::FromUtc(now.UtcDateTime()); }
    TimeSpan GetTimeUntilMidnight() const override { return {}; }
    TimeSpan GetTimeUntilMidnightUtc() const override { return {}; }
    // Completes without waiting for a frame and ignores the token, so code that loops on this wait
    // must end its loop some other way.
    tasks::Task<> WaitUntilNextDay(tasks::CancellationToken) const override { co_return; }
    bool IsToday(DateTimeOffset) const override { return false; }
    bool IsOtherDayInFuture(DateTimeOffset) const override { return false; }
    bool IsOtherDayInPast(DateTimeOffset) const override { return false; }

    DateTimeOffset now;
};

}  // namespace px::time_provider::testing
