#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/time_span.h"

namespace px {

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

// A moment on the proleptic Gregorian calendar as 100-nanosecond ticks from 0001-01-01 00:00, the form the save
// file stores. The kind says which clock the ticks were read from; comparisons look at the ticks only.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks are clamped.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0          ? 0
                 : ticks > MaxTicks ? MaxTicks
                                    : ticks),
          kind_(kind) {}

    // Throws std::out_of_range for a date that does not exist.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    // 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    // The midnight that begins this day, of the same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    int64_t ToUnixMilliseconds() const { return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerMillisecond; }

    // Saturates at MinValue and MaxValue.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // "2026-12-28T20:36:00.0000000", with "Z" for a UTC kind.
    std::string ToIso8601() const;

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// A local reading and its distance from UTC; equal when they name the same instant.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    constexpr DateTimeOffset(DateTime local, TimeSpan offset)
        : local_(local.WithKind(DateTimeKind::Unspecified)), offset_(offset) {}

    static DateTimeOffset FromUtc(DateTime utc) { return DateTimeOffset(utc, TimeSpan()); }

    constexpr DateTime Local() const { return local_; }
    constexpr TimeSpan Offset() const { return offset_; }
    DateTime UtcDateTime() const { return (local_ - offset_).WithKind(DateTimeKind::Utc); }
    int64_t UtcTicks() const { return local_.Ticks() - offset_.Ticks(); }

    bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
    auto operator<=>(const DateTimeOffset& other) const { return UtcTicks() <=> other.UtcTicks(); }

    // Parses "YYYY-MM-DDTHH:MM[:SS[.fffffff]][Z|±HH:MM]"; no zone means UTC. Empty on anything else.
    static std::optional<DateTimeOffset> ParseIso8601(std::string_view text);

private:
    DateTime local_;
    TimeSpan offset_;
};

}  // namespace px
