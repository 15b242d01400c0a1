/*
 * Converts between calendar dates, ISO 8601 text and a single count of ticks since the start of
 * year 1. FromCivil checks its fields and goes through DaysFromCivil; the getters and ToIso8601
 * come back through CivilFromDays. ParseIso8601 moves one cursor through the text with ReadDigits
 * and Expect and leaves the calendar check to FromCivil. Arithmetic beyond the range saturates, a
 * date that does not exist throws, and a text that cannot be read gives an empty optional.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/time/date_time.h"
#include "core/time/time_span.h"

namespace px {

namespace {

// Days from 0001-01-01 to the given civil date, and back (after H. Hinnant's algorithms, shifted to year 1).
constexpr int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day is the last day of its year.
    year -= month <= 2;
    // An era is 400 years or 146097 days, after which the calendar repeats. Subtracting 399 first
    // makes the division round down for negative years, which keeps yearOfEra within 0 to 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // (153 * m + 2) / 5 is the number of days before month m, with March as 0: April gives 155 / 5
    // = 31, May 308 / 5 = 61.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 306;  // 306: from 0000-03-01 to 0001-01-01
}

struct Civil {
    int year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(int64_t days) {
    days += 306;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes the leap days out before dividing by 365. Day 1460 is the leap day that ends the
    // fourth year: 1459 / 365 gives 3, where 1460 / 365 would already give the fifth year.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // The inverse of the month formula in DaysFromCivil. Shifted months 10 and 11 are January and
    // February, which is why the year goes up by one for them below.
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int64_t year = static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

// Ties the day count to its two fixed points at compile time, so a slip in the arithmetic or the
// epoch constant stops the build.
static_assert(DaysFromCivil(1, 1, 1) == 0);
static_assert(DaysFromCivil(1970, 1, 1) * TimeSpan::TicksPerDay == DateTime::UnixEpochTicks);

constexpr bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table.
constexpr int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

int64_t SaturatingTicks(double ticks) {
    if (std::isnan(ticks)) return 0;
    // As a double this limit rounds up to 2^63, one more than int64_t can hold. The comparison
    // therefore includes equality, and llround never sees a value it cannot represent.
    constexpr auto limit = static_cast<double>(std::numeric_limits<int64_t>::max());
    if (ticks >= limit) return std::numeric_limits<int64_t>::max();
    if (ticks <= -limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::llround(ticks));
}

// Reads exactly count digits. The cursor moves only on success, but value may already be changed
// on failure.
bool ReadDigits(std::string_view text, size_t& at, size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    return true;
}

// Leaves the cursor alone on a mismatch, so the parser also uses it to test for optional
// characters.
bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(SaturatingTicks(seconds * TicksPerSecond));
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(SaturatingTicks(milliseconds * TicksPerMillisecond));
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    // The month is tested before DaysInMonth is called; the short circuit keeps a bad month from
    // indexing outside its table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("The date or time does not exist");
    }
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                        second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond,
                    kind);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
    constexpr int64_t lowest = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t highest = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    // Clamped before the multiplication, which could otherwise overflow; the DateTime constructor
    // would clamp too late.
    milliseconds = std::clamp(milliseconds, lowest, highest);
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, kind);
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}

DateTime DateTime::operator+(TimeSpan span) const {
    const int64_t delta = span.Ticks();
    // Compares the span with the room left and not with the sum, which could overflow. ticks_ lies
    // within 0 to MaxTicks, so neither limit can overflow itself.
    if (delta > 0 && delta > MaxTicks - ticks_) return DateTime(MaxTicks, kind_);
    if (delta < 0 && delta < -ticks_) return DateTime(0, kind_);
    return DateTime(ticks_ + delta, kind_);
}

std::string DateTime::ToIso8601() const {
    const Civil civil = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // A second holds ten million ticks, so the remainder fills exactly seven digits. A Local kind
    // gets no suffix, the same as Unspecified.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", civil.year, civil.month, civil.day, Hour(),
                       Minute(), Second(), ticks_ % TimeSpan::TicksPerSecond, kind_ == DateTimeKind::Utc ? "Z" : "");
}

std::optional<DateTimeOffset> DateTimeOffset::ParseIso8601(std::string_view text) {
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day)) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    // The time is optional, and a date alone means midnight. A space may stand in for the 'T'.
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        ++at;
        if (!ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute)) {
            return std::nullopt;
        }
        if (Expect(text, at, ':')) {
            if (!ReadDigits(text, at, 2, second)) return std::nullopt;
            if (Expect(text, at, '.')) {
                int64_t scale = TimeSpan::TicksPerSecond;
                size_t digits = 0;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                    // Each digit is worth a tenth of the one before: ".5" adds 5 * 1000000 ticks.
                    // From the eighth digit on, scale is 0, so further digits are read but add
                    // nothing.
                    scale /= 10;
                    fraction += (text[at] - '0') * scale;
                    ++at;
                    ++digits;
                }
                if (digits == 0) return std::nullopt;
            }
        }
    }
    TimeSpan offset;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const bool negative = text[at] == '-';
        ++at;
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadDigits(text, at, 2, offsetHours) || !Expect(text, at, ':') ||
            !ReadDigits(text, at, 2, offsetMinutes) || offsetHours > 14 || offsetMinutes > 59) {
            return std::nullopt;
        }
        offset = TimeSpan(offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
        // The sign covers hours and minutes together: "-05:30" is five and a half hours behind
        // UTC.
        if (negative) offset = -offset;
    } else {
        // The result is ignored because the 'Z' is optional; with or without it the offset stays
        // zero. Anything else left over fails the length check that follows.
        Expect(text, at, 'Z');
    }
    if (at != text.size()) return std::nullopt;
    try {
        // FromCivil rejects fields such as 30 February by throwing, which becomes an empty result
        // here. The fraction is added separately because FromCivil takes whole milliseconds only.
        const DateTime local = DateTime::FromCivil(year, month, day, hour, minute, second) + TimeSpan(fraction);
        return DateTimeOffset(local, offset);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace px
