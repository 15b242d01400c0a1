/*
 * Checks how a mission turns a base length and a speed into a completion time, while the game runs
 * and across a save and restore. The fixture's helper builds a controller over a shared speed
 * property and the runtime's time provider and initialises it before a test uses it. Tests then
 * start the mission, change the speed or move time, and read the observable state back. Run lets a
 * pending wait elapse, while Away stands for time that passes without the game running.
 */
#include "game/domain/space_exploration/space_exploration_mission_controller.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "exploration_test_support.h"

namespace px::space_exploration {
namespace {

using testing_support::ExplorationRuntime;
using testing_support::MissionConfig;

// GoogleTest constructs a new fixture for each test, so neither the clock nor a changed speed
// carries over from one test to the next.
class SpaceExplorationMissionTest : public testing::Test {
protected:
    std::shared_ptr<SpaceExplorationMissionController> Mission(
        double seconds, SpaceExplorationMissionController::SavedState saved = {}) {
        // The speed is passed through the aliasing constructor: the pointer shares ownership with
        // speed_ but exposes it as read-only. The test can therefore call Set on the same object
        // the mission observes.
        auto mission = std::make_shared<SpaceExplorationMissionController>(
            MissionConfig(7, seconds), runtime_.timeProvider,
            std::shared_ptr<const rx::ReadOnlyProperty<BigDouble>>(speed_, speed_.get()), saved);
        mission->Initialize();
        return mission;
    }
    // Copies the four observable values out by value, so the result outlives the controller and
    // can seed a second one as a saved game would.
    static SpaceExplorationMissionController::SavedState SavedOf(const ISpaceExplorationMissionController& mission) {
        return {.isInProgress = mission.IsInProgress().Value(),
                .completionTimestampUtc = mission.CompletionTimestampUtc().Value(),
                .startTimestampUtc = mission.StartTimestampUtc().Value(),
                .isCompleted = mission.IsCompleted().Value()};
    }
    static double SecondsBetween(DateTimeOffset from, DateTimeOffset to) {
        return TimeSpan(to.UtcTicks() - from.UtcTicks()).TotalSeconds();
    }

    ExplorationRuntime runtime_;
    // Speed 4 is the default, which is why a 3600 s mission is expected to last 900 s unless a
    // test sets another speed.
    std::shared_ptr<rx::Property<BigDouble>> speed_ = std::make_shared<rx::Property<BigDouble>>(BigDouble(4));
};

TEST(SpaceExplorationMissionDurationTest, DividesBySpeedOfAtLeastOneRoundedToMilliseconds) {
    struct Case {
        double seconds, speed, expectedMilliseconds;
    };
    // 3600 s at speed 4 is 900 s. Speed 0.5 counts as 1, so the mission keeps its full 3600 s
    // instead of growing to 7200. 1 s at speed 3 is 333.33 ms and rounds to 333.
    for (const Case& c :
         {Case{3600, 4, 900'000}, Case{3600, 0.5, 3'600'000}, Case{10, 1, 10'000}, Case{1, 3, 333}, Case{0, 2, 0}}) {
        EXPECT_EQ(
            SpaceExplorationMissionController::DurationAt(BigDouble(c.seconds), BigDouble(c.speed)).TotalMilliseconds(),
            c.expectedMilliseconds)
            << c.seconds << " s at " << c.speed;
    }
    // Zero and negative speeds are refused; they are not raised to 1 as 0.5 is.
    for (double speed : {0.0, -1.0}) {
        EXPECT_THROW(SpaceExplorationMissionController::DurationAt(BigDouble(3600), BigDouble(speed)),
                     std::logic_error);
    }
}

TEST_F(SpaceExplorationMissionTest, AnHourAtSpeedFourEndsAfterFifteenMinutesWhileRunning) {
    const auto mission = Mission(3600);
    mission->StartMission();
    EXPECT_TRUE(mission->IsInProgress().Value());
    EXPECT_EQ(SecondsBetween(mission->StartTimestampUtc().Value(), mission->CompletionTimestampUtc().Value()), 900);

    // 899 s and then 1 s test both sides of the 900 s boundary.
    runtime_.Run(899);
    EXPECT_FALSE(mission->IsCompleted().Value());
    runtime_.Run(1);
    EXPECT_TRUE(mission->IsCompleted().Value());
    EXPECT_FALSE(mission->IsInProgress().Value());
}

TEST_F(SpaceExplorationMissionTest, AnHourAtSpeedFourEndsAfterFifteenMinutesWhileTheGameIsClosed) {
    auto running = Mission(3600);
    running->StartMission();
    const auto saved = SavedOf(*running);
    // The first controller is disposed and released, so only the saved state links it to the ones
    // built below.
    running->Dispose();
    running.reset();

    runtime_.Away(899);
    const auto early = Mission(3600, saved);
    EXPECT_TRUE(early->IsInProgress().Value());
    EXPECT_EQ(early->CompletionTimestampUtc().Value(), saved.completionTimestampUtc);
    early->Dispose();

    // The two absences add up to exactly 900 s. The restored mission is already complete once
    // Initialize returns, with no Run in between.
    runtime_.Away(1);
    const auto late = Mission(3600, saved);
    EXPECT_TRUE(late->IsCompleted().Value());
    EXPECT_FALSE(late->IsInProgress().Value());
}

TEST_F(SpaceExplorationMissionTest, ZeroDurationCompletesInsideStart) {
    const auto mission = Mission(0);
    // No time is advanced after the start, so completion has to happen inside the call itself.
    mission->StartMission();
    EXPECT_TRUE(mission->IsCompleted().Value());
}

TEST_F(SpaceExplorationMissionTest, StartingTwiceOrAfterCompletionThrows) {
    const auto running = Mission(60);
    running->StartMission();
    // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the
    // exception and checks its type.
    EXPECT_THROW(
        {
            try {
                running->StartMission();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Mission already in progress 7");
                throw;
            }
        },
        std::logic_error);
    const auto done = Mission(0);
    done->StartMission();
    try {
        done->StartMission();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Mission already completed 7");
    }
}

TEST_F(SpaceExplorationMissionTest, ASpeedChangeRetimesTheRunningMissionFromItsStart) {
    speed_->Set(BigDouble(1));
    const auto mission = Mission(3600);
    mission->StartMission();
    runtime_.Run(1000);

    // At speed 2 the mission lasts 1800 s from its start. 1000 s have passed, so 800 remain, and
    // running 799 stops one second short.
    speed_->Set(BigDouble(2));
    EXPECT_EQ(SecondsBetween(mission->StartTimestampUtc().Value(), mission->CompletionTimestampUtc().Value()), 1800);
    runtime_.Run(799);
    EXPECT_FALSE(mission->IsCompleted().Value());

    // Start + 3600 / 4 has passed already: the change completes it.
    speed_->Set(BigDouble(4));
    EXPECT_TRUE(mission->IsCompleted().Value());
}

TEST_F(SpaceExplorationMissionTest, AReportedSpeedOfZeroLeavesTheMissionAsItIs) {
    const auto mission = Mission(3600);
    mission->StartMission();
    const DateTimeOffset completion = mission->CompletionTimestampUtc().Value();

    // DurationAt throws for a speed of 0, but that error must not reach whoever sets the property.
    // The earlier completion time stays in force.
    EXPECT_NO_THROW(speed_->Set(BigDouble(0)));
    EXPECT_EQ(mission->CompletionTimestampUtc().Value(), completion);
    runtime_.Run(900);
    EXPECT_TRUE(mission->IsCompleted().Value());
}

TEST_F(SpaceExplorationMissionTest, RestoredMissionAheadIsRetimedAtTheCurrentSpeed) {
    auto running = Mission(3600);
    running->StartMission();
    const auto saved = SavedOf(*running);
    running->Dispose();

    const auto same = Mission(3600, saved);
    EXPECT_EQ(same->CompletionTimestampUtc().Value(), saved.completionTimestampUtc);
    same->Dispose();

    // 3600 / 2 gives 1800 s, counted from the saved start and not from the moment of restoring.
    speed_->Set(BigDouble(2));
    const auto slower = Mission(3600, saved);
    EXPECT_EQ(SecondsBetween(saved.startTimestampUtc, slower->CompletionTimestampUtc().Value()), 1800);
}

TEST_F(SpaceExplorationMissionTest, MovingTheDeviceClockDoesNotShortenThePendingWait) {
    const auto mission = Mission(3600);
    mission->StartMission();
    // The clock jumps well past the 900 s completion time and a frame gives the mission a chance
    // to react, yet the wait still needs its 900 s of running.
    runtime_.Away(5000);
    runtime_.Frame();
    EXPECT_FALSE(mission->IsCompleted().Value());
    runtime_.Run(900);
    EXPECT_TRUE(mission->IsCompleted().Value());
}

}  // namespace
}  // namespace px::space_exploration
