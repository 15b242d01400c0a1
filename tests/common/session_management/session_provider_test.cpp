/*
 * Checks that sessions are counted from the gaps between frames, that the first session of a day
 * is found by local date, and that the save controller copies both into its record. The fixture
 * drives a frame loop and a simulated clock by hand. Build starts the provider, which opens a
 * session at once, and Away then moves the clock and runs one frame carrying the same gap. The gap
 * given to the frame decides whether a session starts, while the clock gives its timestamp, so the
 * two have to move together where the timestamp matters.
 */
#include "common/session_management/session_provider.h"

#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/saving/record_codec.h"
#include "common/session_management/session_save_data.h"
#include "common/time_provider/time_provider.h"
#include "core/tasks/frame_loop.h"
#include "engine/app/clock.h"

namespace px::session_management {
namespace {

DateTime Utc(int year, int month, int day, int hour, int minute = 0) {
    return DateTime::FromCivil(year, month, day, hour, minute, 0, 0, DateTimeKind::Utc);
}

// The gap must be longer than this: exactly ten minutes keeps the session, one millisecond more
// starts a new one.
constexpr TimeSpan TenMinutes = TimeSpan(10 * TimeSpan::TicksPerMinute);

class SessionTest : public testing::Test {
protected:
    // The count passed in is the one saved before this run. Initialize adds the session that
    // begins now, so 0 becomes 1 and 4 becomes 5.
    void Build(int32_t count, DateTimeOffset lastStart) {
        provider = std::make_shared<SessionProvider>(count, lastStart, TenMinutes, time);
        loop.Begin();
        provider->Initialize();
        loop.RunPoints();
    }
    // The game lies in the background for a while: no frames, then one after the gap.
    void Away(TimeSpan gap) {
        // The clock moves before the frame, so a session started in that frame is stamped with the
        // time after the gap.
        clock.Advance(gap);
        loop.Frame(1.0f / 60, 1, gap);
    }

    tasks::testing::FrameLoop loop;
    app::SimulatedClock clock{Utc(2026, 6, 1, 12)};
    std::shared_ptr<time_provider::TimeProvider> time = std::make_shared<time_provider::TimeProvider>(clock);
    std::shared_ptr<SessionProvider> provider;
};

TEST_F(SessionTest, TheFirstRunStartsSessionOneAsTheFirstOfTheDay) {
    Build(0, DateTimeOffset());
    EXPECT_EQ(provider->SessionCount().Value(), 1);
    EXPECT_TRUE(provider->IsFirstSessionOfTheDay());
    EXPECT_EQ(provider->SessionStartTimestamp().Value(), DateTimeOffset::FromUtc(Utc(2026, 6, 1, 12)));
    EXPECT_EQ(provider->SessionStartTimestamp().Value().Offset(), TimeSpan());
}

TEST_F(SessionTest, OnlyAGapLongerThanTheMinimumBetweenFramesStartsASession) {
    Build(4, DateTimeOffset());
    // The gaps add up to 100 * 30 s, but each is below the minimum, so no session starts. What
    // counts is the distance between two frames, not the time since the session began.
    for (int i = 0; i < 100; ++i) loop.Frame(1.0f / 60, 1, TimeSpan::FromSeconds(30));  // 50 minutes of play
    EXPECT_EQ(provider->SessionCount().Value(), 5);
    Away(TenMinutes);
    EXPECT_EQ(provider->SessionCount().Value(), 5);
    Away(TenMinutes + TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(provider->SessionCount().Value(), 6);
    EXPECT_FALSE(provider->IsFirstSessionOfTheDay());
    EXPECT_EQ(provider->SessionStartTimestamp().Value().UtcDateTime(), clock.UtcNow());
    provider->Dispose();
    Away(TimeSpan::FromHours(1));
    EXPECT_EQ(provider->SessionCount().Value(), 6);
}

TEST_F(SessionTest, TheLargestCountStaysThere) {
    // One more session would overflow int32_t, so the count has to stop at the maximum instead of
    // wrapping to a negative number.
    Build(std::numeric_limits<int32_t>::max(), DateTimeOffset());
    Away(TimeSpan::FromHours(1));
    EXPECT_EQ(provider->SessionCount().Value(), std::numeric_limits<int32_t>::max());
}

// The previous start is kept in UTC; the first session of the day is decided on local calendar dates.
struct DayCase {
    const char* name;
    double offsetHours;
    DateTime firstUtc;
    TimeSpan untilSecond;
    bool secondIsFirstOfDay;
};

class SessionDayTest : public SessionTest, public testing::WithParamInterface<DayCase> {};

TEST_P(SessionDayTest, TheFirstSessionOfTheDayComparesLocalDates) {
    const DayCase& c = GetParam();
    // Time and offset are set before Build, because Initialize stamps the first session with them.
    clock.SetUtcNow(c.firstUtc);
    clock.SetLocalOffset(TimeSpan::FromHours(c.offsetHours));
    Build(0, DateTimeOffset());
    Away(c.untilSecond);
    EXPECT_EQ(provider->SessionCount().Value(), 2);
    EXPECT_EQ(provider->IsFirstSessionOfTheDay(), c.secondIsFirstOfDay);
}

// The last two rows are those where comparing UTC dates would give the opposite answer: in the
// east the UTC date changes between the sessions and the local one does not, in the west it is the
// other way round.
INSTANTIATE_TEST_SUITE_P(Zones, SessionDayTest,
                         testing::Values(
                             // 10:00 and 18:00 local at +2, UTC and local dates alike.
                             DayCase{"SameDay", 2, Utc(2026, 6, 1, 8), TimeSpan::FromHours(8), false},
                             // 06:00 local at +10 is 20:00 UTC of the day before; 18:00 local is the same local day.
                             DayCase{"EastEarlyMorning", 10, Utc(2026, 5, 31, 20), TimeSpan::FromHours(12), false},
                             // 23:30 local at -5 is already the next day in UTC; 00:30 local is a new local day.
                             DayCase{"WestBeforeMidnight", -5, Utc(2026, 6, 2, 4, 30), TimeSpan::FromHours(1), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, TheSaveControllerMirrorsTheCountAndStampsTheFirstStartOnce) {
    Build(0, DateTimeOffset());
    auto record = std::make_shared<SessionSaveData>();
    EXPECT_EQ(saving::Encode(*record).size(), 40u);
    SessionSaveDataController controller(record, provider, time);
    int saves = 0;
    // Subscribed before Initialize, so that the notification raised by Initialize itself is
    // counted.
    auto watch = controller.OnSaveDataChangedAsObservable().Subscribe([&] { ++saves; });
    controller.Initialize();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(record->sessionCount, 1);
    EXPECT_EQ(record->firstSessionStartTimestamp, DateTimeOffset::FromUtc(Utc(2026, 6, 1, 12)));

    Away(TimeSpan::FromHours(2));
    EXPECT_EQ(record->sessionCount, 2);
    EXPECT_EQ(record->lastSessionStartTimestamp, DateTimeOffset::FromUtc(Utc(2026, 6, 1, 14)));
    EXPECT_EQ(record->lastSessionStartTimestamp.Offset(), TimeSpan());
    EXPECT_EQ(record->firstSessionStartTimestamp, DateTimeOffset::FromUtc(Utc(2026, 6, 1, 12)));
    // The second session raises two notifications, which takes the total from 1 to 3.
    EXPECT_EQ(saves, 3);

    controller.Dispose();
    // A second controller on the filled record must leave the first start at 12:00, although the
    // provider's current session began at 14:00.
    SessionSaveDataController again(record, provider, time);
    again.Initialize();
    EXPECT_EQ(record->firstSessionStartTimestamp, DateTimeOffset::FromUtc(Utc(2026, 6, 1, 12)));
    const saving::Bytes bytes = saving::Encode(*record);
    // Pins the leading bytes of the encoding, so a change to the saved layout shows up here.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{3, 4, 16, 16}));
}

}  // namespace
}  // namespace px::session_management
