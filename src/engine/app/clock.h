#pragma once

#include "core/time/date_time.h"
#include "core/time/time_span.h"

namespace px::app {

// What a device tells about time.
class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic, from an arbitrary origin; runs on through the background and device sleep.
    virtual TimeSpan RealTime() const = 0;
    // The wall clock in UTC, which the player may set back and forth.
    virtual DateTime UtcNow() const = 0;
    // The local zone's distance from UTC at that instant.
    virtual TimeSpan LocalOffset(DateTime utc) const = 0;

    DateTimeOffset LocalNow() const {
        const DateTime utc = UtcNow();
        const TimeSpan offset = LocalOffset(utc);
        return DateTimeOffset(utc + offset, offset);
    }
};

// A clock that moves only when told: for tests and the playtest, where the game must run the same every time.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime utcNow = DateTime::FromCivil(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc),
                            TimeSpan offset = TimeSpan())
        : utcNow_(utcNow.WithKind(DateTimeKind::Utc)), offset_(offset) {}

    TimeSpan RealTime() const override { return realTime_; }
    DateTime UtcNow() const override { return utcNow_; }
    TimeSpan LocalOffset(DateTime) const override { return offset_; }

    // Moves real time and the wall clock on together; a negative span is ignored, since real time never goes back.
    void Advance(TimeSpan by) {
        if (by < TimeSpan()) return;
        realTime_ += by;
        utcNow_ = (utcNow_ + by).WithKind(DateTimeKind::Utc);
    }
    // Sets the wall clock alone, as a player changing the device's time does.
    void SetUtcNow(DateTime utcNow) { utcNow_ = utcNow.WithKind(DateTimeKind::Utc); }
    void SetLocalOffset(TimeSpan offset) { offset_ = offset; }

private:
    TimeSpan realTime_;
    DateTime utcNow_;
    TimeSpan offset_;
};

}  // namespace px::app
