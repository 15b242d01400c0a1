/*
 * Reads the system's clocks and time zone and expresses them in ticks of 100 nanoseconds.
 */
#include "platform/clock/system_clock.h"

#include <chrono>
#include <ctime>

namespace px::platform {

TimeSpan SystemClock::RealTime() const {
    timespec now{};
#ifdef CLOCK_BOOTTIME
    // Unlike the monotonic clock, the boot-time clock includes the time the device was suspended.
    clock_gettime(CLOCK_BOOTTIME, &now);
#else
    clock_gettime(CLOCK_MONOTONIC, &now);
#endif
    // Nanoseconds are cut to whole ticks: 250,000,000 ns become 2,500,000.
    return TimeSpan(static_cast<int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100);
}

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

TimeSpan SystemClock::LocalOffset(DateTime utc) const {
    // The C library wants whole seconds since 1970, so the fraction is dropped.
    const std::time_t seconds =
        static_cast<std::time_t>((utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return TimeSpan();
    // tm_gmtoff is in seconds east of UTC and includes any daylight saving in force at that
    // moment, such as 7200 for two hours ahead.
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace px::platform
