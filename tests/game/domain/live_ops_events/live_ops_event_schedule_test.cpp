/*
 * Checks events whose windows are computed from the device clock and a saved cycle index, without
 * a server. A schedule opens a window, closes it and, when set to restart, counts the cycle and
 * waits for the next one. EarlyInitialize catches up on cycles missed while the game was closed,
 * and frames then move the schedule forward. The tests compare the recorded feature calls with the
 * index, the active flag and the time left, and also check that the save data mirrors the index
 * across sessions.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/live_ops_events/live_ops_event_local_active_controller.h"
#include "game/domain/live_ops_events/live_ops_events_save_data_controller.h"
#include "live_ops_test_support.h"

namespace px::live_ops_events {
namespace {

using testing_support::LiveOpsRuntime;
using testing_support::RecordingEvent;
using Calls = std::vector<std::string>;

constexpr int64_t Hour = 3600;
constexpr int64_t Day = 24 * Hour;

// A window of one hour that opened `secondsSinceStart` ago and, when restarting, comes back every day.
LiveOpsEventLocalConfig DailyHour(const LiveOpsRuntime& runtime, int64_t secondsSinceStart, bool restart = true) {
    // Reckoned back from the current clock, so a negative argument puts the start in the future.
    const int64_t start = runtime.UnixSeconds() - secondsSinceStart;
    return {.id = "wheel",
            .startTimeTimestampUTCSeconds = start,
            .endTimeTimestampUTCSeconds = start + Hour,
            .restartWhenOver = restart,
            .restartWaitTimeSeconds = 23 * Hour};
}

struct Schedule {
    // The initializer uses the event member, which works because event is declared, and so
    // constructed, before controller.
    Schedule(LiveOpsRuntime& runtime, LiveOpsEventLocalConfig config, int32_t savedIndex)
        : controller(std::make_shared<LiveOpsEventLocalActiveController>(
              std::move(config), event, runtime.timeProvider,
              std::make_shared<utilities::UnlockedByDefaultFeatureUnlockCondition>(), savedIndex)) {}
    // Some tests dispose the controller themselves, so it must accept being disposed twice.
    ~Schedule() { controller->Dispose(); }

    std::shared_ptr<RecordingEvent> event = std::make_shared<RecordingEvent>();
    std::shared_ptr<LiveOpsEventLocalActiveController> controller;
};

// One start-up situation and its outcome. atStart lists the calls made during EarlyInitialize and
// afterFrame those added by the first frame. The last three fields describe the state after that
// frame.
struct StartCase {
    const char* name;
    int64_t secondsSinceStart;
    bool restart;
    int32_t savedIndex;
    Calls atStart;
    Calls afterFrame;
    int32_t index;
    bool active;
    int64_t secondsLeft;
};

class StartUpTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartUpTest, PlacesTheWindowFromTheClockAndTheSavedCycle) {
    const StartCase& c = GetParam();
    LiveOpsRuntime runtime;
    Schedule schedule(runtime, DailyHour(runtime, c.secondsSinceStart, c.restart), c.savedIndex);

    schedule.controller->EarlyInitialize();
    EXPECT_EQ(schedule.event->calls, c.atStart);
    // A frame with no time step, so the expected seconds left can be compared exactly.
    runtime.Frame();
    Calls all = c.atStart;
    all.insert(all.end(), c.afterFrame.begin(), c.afterFrame.end());
    EXPECT_EQ(schedule.event->calls, all);
    EXPECT_EQ(schedule.controller->CurrentRestartCycleIndex().Value(), c.index);
    EXPECT_EQ(schedule.controller->IsActive().Value(), c.active);
    // Measured to the end of the current or next window, even when that window has not opened yet.
    EXPECT_EQ(schedule.controller->GetTimeUntilInActive(), TimeSpan::FromSeconds(static_cast<double>(c.secondsLeft)));
}

// The results follow from the one-day period. At 3 days and 30 minutes, three windows have ended
// and the fourth is half over: index 3, 30 minutes left. At 3 days and 2 hours the fourth has
// ended too, and the next runs until 4 days and 1 hour, 23 hours away. A saved index is never
// lowered: index 2 at hour 2 waits for the window ending at 2 days and 1 hour, which is 2 days
// minus 1 hour ahead.
INSTANTIATE_TEST_SUITE_P(
    LiveOpsEvents, StartUpTest,
    testing::Values(StartCase{"BeforeTheStart", -60, false, 0, {}, {}, 0, false, Hour + 60},
                    StartCase{"InsideTheFirstWindow", 60, false, 0, {"enable"}, {}, 0, true, Hour - 60},
                    StartCase{"AfterASingleWindow", 2 * Hour, false, 0, {}, {}, 0, false, 0},
                    StartCase{"ThreeCyclesMissed",
                              3 * Day + 30 * 60,
                              true,
                              0,
                              {"restart", "restart", "restart"},
                              {"enable"},
                              3,
                              true,
                              30 * 60},
                    StartCase{"CyclesAlreadySaved", 3 * Day + 30 * 60, true, 3, {}, {"enable"}, 3, true, 30 * 60},
                    StartCase{"InThePauseAfterFourWindows",
                              3 * Day + 2 * Hour,
                              true,
                              0,
                              {"restart", "restart", "restart", "restart"},
                              {},
                              4,
                              false,
                              23 * Hour},
                    StartCase{"SavedIndexAheadOfTheClock", 2 * Hour, true, 2, {}, {}, 2, false, 2 * Day - Hour}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(LiveOpsEventsTest, BeforeTheStartTheWindowOpensAtTheFirstFrameThatReachesIt) {
    LiveOpsRuntime runtime;
    Schedule schedule(runtime, DailyHour(runtime, -10, false), 0);
    schedule.controller->EarlyInitialize();
    // Nine of the ten seconds pass, so the window must still be closed. The next one-second frame
    // lands exactly on the start.
    runtime.Run(9);
    EXPECT_FALSE(schedule.controller->IsActive().Value());
    runtime.Run(1);
    EXPECT_EQ(schedule.event->calls, Calls{"enable"});
    EXPECT_TRUE(schedule.controller->IsActive().Value());
}

// The two orders differ: the first window is disabled before it turns inactive, a cycle's window after.
TEST(LiveOpsEventsTest, DisablesThenRestartsAtTheEndOfEachWindow) {
    LiveOpsRuntime runtime;
    Schedule schedule(runtime, DailyHour(runtime, Hour - 1), 0);
    // Writes into the event's own call list, so changes of the active flag and feature calls
    // appear in one sequence. Subscribing reports the current value at once, which is the leading
    // "inactive".
    auto watch = schedule.controller->IsActive().Subscribe(
        [&](bool active) { schedule.event->calls.push_back(active ? "active" : "inactive"); });
    schedule.controller->EarlyInitialize();
    // The first window has one second left, so this frame ends it and counts cycle 1.
    runtime.Run(1);
    EXPECT_EQ(schedule.controller->CurrentRestartCycleIndex().Value(), 1);
    // Covers the 23-hour pause and the following one-hour window, and stops exactly where that
    // window ends.
    runtime.Run(Day);
    EXPECT_EQ(schedule.event->calls, (Calls{"inactive", "enable", "active", "disable", "inactive", "restart", "enable",
                                            "active", "inactive", "disable", "restart"}));
    EXPECT_EQ(schedule.controller->CurrentRestartCycleIndex().Value(), 2);
}

// The index survives a restart of the game and a night away: each ended cycle is counted once.
TEST(LiveOpsEventsTest, SavedIndexHoldsAcrossARestartAndANightAway) {
    LiveOpsRuntime runtime;
    auto saved = std::make_shared<LiveOpsEventsSaveData>();
    // An id with no schedule of its own, used to show that mirroring leaves foreign entries alone.
    saved->currentRestartCycleIndexByEventId["retired"] = 9;
    // Built once and shared by both sessions. Building it again later would move the start along
    // with the clock and hide the cycles that had passed.
    const LiveOpsEventLocalConfig config = DailyHour(runtime, 2 * Day + 30 * 60);
    int saves = 0;
    {
        // The inner scope is the first session. Its schedule is gone before the second one is
        // created.
        Schedule schedule(runtime, config, 0);
        LiveOpsEventsSaveDataController mirror(saved, {schedule.controller});
        auto counted = mirror.OnSaveDataChangedAsObservable().Subscribe([&] { ++saves; });
        schedule.controller->EarlyInitialize();
        // Runs after the catch-up, so the jump from 0 to 2 reaches the save data as one change
        // instead of two.
        mirror.Initialize();
        EXPECT_EQ(saved->currentRestartCycleIndexByEventId.at("wheel"), 2);
        EXPECT_EQ(saves, 1);
        // The third window had 30 minutes left, so it ends during this hour and the index becomes
        // 3.
        runtime.Run(Hour);
        EXPECT_EQ(saved->currentRestartCycleIndexByEventId.at("wheel"), 3);
        EXPECT_EQ(saves, 2);
        mirror.Dispose();
    }
    // The clock now stands at 2 days and 13.5 hours, in the pause before day 3. Starting from the
    // saved 3 therefore reports no restart.
    runtime.Away(12 * Hour);
    Schedule again(runtime, config, saved->currentRestartCycleIndexByEventId.at("wheel"));
    again.controller->EarlyInitialize();
    runtime.Frame();
    EXPECT_TRUE(again.event->calls.empty());
    // Moves to 3 days and 30 minutes, inside the window of cycle 3. It opens without the index
    // moving, because a cycle is counted when its window ends.
    runtime.Away(11 * Hour);
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(again.event->calls, Calls{"enable"});
    EXPECT_EQ(again.controller->CurrentRestartCycleIndex().Value(), 3);
    EXPECT_EQ(saved->currentRestartCycleIndexByEventId.at("retired"), 9);
}

TEST(LiveOpsEventsTest, DisposeStopsTheScheduleWithoutTellingTheFeature) {
    LiveOpsRuntime runtime;
    Schedule schedule(runtime, DailyHour(runtime, 60), 0);
    schedule.controller->EarlyInitialize();
    schedule.controller->Dispose();
    // Runs well past the end of the window. The disposed schedule neither disables the feature nor
    // changes its active flag, which keeps its last value.
    runtime.Run(2 * Hour);
    EXPECT_EQ(schedule.event->calls, Calls{"enable"});
    EXPECT_TRUE(schedule.controller->IsActive().Value());
}

}  // namespace
}  // namespace px::live_ops_events
