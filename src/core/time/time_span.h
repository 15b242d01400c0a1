/*
 * Stores a signed duration as one 64-bit tick count and converts it to and from larger units
 * through the TicksPer constants. The minute, hour and day factories scale to seconds and go
 * through FromSeconds. Reading works in two ways: the Total functions give the whole span in one
 * unit with its fraction, while the component functions split it into days, hours and smaller
 * parts.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace px {

// A signed span of 100-nanosecond ticks. Sixty-four bits of ticks cover ±29,000 years, where nanoseconds would
// overflow within three centuries of year 1.
class TimeSpan {
public:
    // The larger units are all derived from this one, so one second is 10,000,000 ticks.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
    static constexpr TimeSpan Min() { return TimeSpan(std::numeric_limits<int64_t>::min()); }

    // Rounds to the nearest tick and saturates at Min and Max; NaN gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    // Minutes, hours and days leave rounding and saturation to FromSeconds: 1.5 minutes is passed
    // on as 90.0.
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    constexpr int64_t Ticks() const { return ticks_; }
    // The cast comes before the division, so the fraction survives: 15,000,000 ticks give 1.5.
    // Beyond 2^53 ticks a double can no longer hold every tick exactly.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    // The components of the span, truncated toward zero and signed like it.
    constexpr int64_t Days() const { return ticks_ / TicksPerDay; }
    // The division gives whole hours and the remainder drops full days: 25 hours give 1 here and 1
    // from Days(), and -25 hours give -1 from both.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // Plain integer arithmetic without the saturation of the factories: the result must fit in 64
    // bits, and Min() has no negation that does.
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Defaulting this also provides ==, and both compare the ticks alone.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

}  // namespace px
