/*
 * Checks SystemClock against the standard library's clock and against a time zone set through TZ,
 * which is put back at the end.
 */
#include "platform/clock/system_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace px::platform {
namespace {

TEST(SystemClock, ReadsUtcFromTheUnixEpochAndTheZoneOffsetWithItsSign) {
    const SystemClock clock;
    const auto unixMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const DateTime expected = DateTime::FromUnixMilliseconds(unixMs);
    const DateTime now = clock.UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    // The two clocks are read one after the other, so they may differ slightly.
    EXPECT_LT(std::abs((now - expected).TotalSeconds()), 1.0);

    const TimeSpan first = clock.RealTime();
    EXPECT_GE(clock.RealTime(), first);

    // POSIX zone strings count west of Greenwich as positive: this one is two hours east.
    const char* previous = std::getenv("TZ");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "PXT-2", 1);
    tzset();
    EXPECT_EQ(clock.LocalOffset(now), TimeSpan::FromHours(2));
    EXPECT_EQ(clock.LocalNow().Offset(), TimeSpan::FromHours(2));
    // An unset TZ means the system's zone, which an empty one does not.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace px::platform
