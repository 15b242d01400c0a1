/*
 * Plays simulated days against the daily login reward controller and checks when a claim opens,
 * what it pays and what the saved record then holds. The record, inventory and clock live for a
 * whole test, while Start builds a new controller and mirror from the record, so a second Start
 * acts as a restart of the game. The mirror writes the claim date and reward index back into the
 * record, from which the next run begins. Tests move time either by running it or by being away,
 * and then look at whether midnight has passed.
 */
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "../live_ops_events/live_ops_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_controller.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_save_data_controller.h"

namespace px::daily_login_rewards {
namespace {

using live_ops_events::testing_support::Held;
using live_ops_events::testing_support::HeldRewardsPopUp;
using live_ops_events::testing_support::Ints;
using live_ops_events::testing_support::LiveOpsRuntime;

// Day n pays n coins.
DailyLoginRewardsConfig Week() {
    DailyLoginRewardsConfig config;
    for (int32_t day = 1; day <= 7; ++day) config.rewards.push_back(Ints({{"coins", day}}));
    return config;
}

// One run of the game over the record: the controller and its mirror, initialised in that order.
class DailyLoginRewardsTest : public testing::Test {
protected:
    // The clock starts at 23:59:00, so midnight is exactly 60 seconds off and a test can cross
    // into the next day with a short run.
    DailyLoginRewardsTest() : runtime_(DateTime::FromCivil(2026, 3, 2, 23, 59, 0, 0, DateTimeKind::Utc)) {}
    ~DailyLoginRewardsTest() override { Quit(); }

    void Start() {
        // Ends the run before, if there was one; on the first Start controller_ is still null and
        // Quit returns at once.
        Quit();
        // The date and index are read from the record at this moment, so values a test stores in
        // saved_ count only if set before Start.
        controller_ = std::make_shared<DailyLoginRewardsController>(
            Week(), runtime_.timeProvider, inventory_, saved_->lastClaimedDate, saved_->currentRewardIndex, popUp_);
        mirror_.emplace(controller_, saved_);
        controller_->Initialize();
        mirror_->Initialize();
    }
    void Quit() {
        if (!controller_) return;
        // The mirror goes first, while the controller it was built on is still there.
        mirror_->Dispose();
        controller_->Dispose();
        mirror_.reset();
        controller_.reset();
    }
    bool Claimable() const { return controller_->IsClaimable().Value(); }
    void Claim() {
        // The claim is started before the pop-up is closed, and a frame then runs; only after
        // these three steps is the task expected to be done.
        tasks::Task<> claim = controller_->ClaimReward();
        popUp_->ClosePopUp();
        runtime_.Frame();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(claim.IsDone());
    }
    void NextDay() {
        runtime_.Away(24 * 3600);
        runtime_.Frame();
    }

    LiveOpsRuntime runtime_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<HeldRewardsPopUp> popUp_ = std::make_shared<HeldRewardsPopUp>();
    std::shared_ptr<DailyLoginRewardsSaveData> saved_ = std::make_shared<DailyLoginRewardsSaveData>();
    std::shared_ptr<DailyLoginRewardsController> controller_;
    std::optional<DailyLoginRewardsSaveDataController> mirror_;
};

TEST_F(DailyLoginRewardsTest, AFirstStartPaysDayOneAndTheNextMidnightOpensDayTwo) {
    Start();
    int saves = 0;
    // Counting begins after Start, so the one save expected below belongs to the claim, although
    // the claim changes both the date and the index.
    auto counted = mirror_->OnSaveDataChangedAsObservable().Subscribe([&] { ++saves; });
    ASSERT_TRUE(Claimable());
    Claim();
    EXPECT_EQ(Held(*inventory_, "coins"), 1);
    EXPECT_EQ(controller_->CurrentRewardIndex().Value(), 1);
    EXPECT_FALSE(Claimable());
    EXPECT_EQ(saved_->currentRewardIndex, 1);
    EXPECT_EQ(saved_->lastClaimedDate, runtime_.timeProvider->GetNow());
    EXPECT_EQ(saves, 1);

    // 59 seconds after 23:59:00 is still the same day; one second more is midnight.
    runtime_.Run(59);
    EXPECT_FALSE(Claimable());
    runtime_.Run(1);
    EXPECT_TRUE(Claimable());
}

TEST_F(DailyLoginRewardsTest, TheNextDayCountsWhileTheGameSleepsAndAcrossARestart) {
    Start();
    Claim();
    // 120 seconds from 23:59 lead to 00:01 of the next day.
    runtime_.Away(120);
    runtime_.Frame();
    EXPECT_TRUE(Claimable());

    Start();
    EXPECT_TRUE(Claimable());
    Claim();
    Start();
    EXPECT_FALSE(Claimable());
    EXPECT_EQ(controller_->CurrentRewardIndex().Value(), 2);
}

TEST_F(DailyLoginRewardsTest, ClaimingWhileNotClaimableChangesNothing) {
    Start();
    Claim();
    tasks::Task<> again = controller_->ClaimReward();
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(Held(*inventory_, "coins"), 1);
    EXPECT_EQ(controller_->CurrentRewardIndex().Value(), 1);
}

TEST_F(DailyLoginRewardsTest, MissedDaysDelayTheCycleAndTheEighthDayStartsItAgain) {
    Start();
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(Claimable()) << day;
        Claim();
        // Two whole days are skipped between claims, yet the next claim still pays the next
        // reward: the index moves per claim, not per calendar day.
        runtime_.Away(3 * 24 * 3600);
        Start();
    }
    // 1 + 2 + ... + 7 = 28, so each day's reward was paid once.
    EXPECT_EQ(Held(*inventory_, "coins"), 28);
    EXPECT_EQ(controller_->CurrentRewardIndex().Value(), 0);
    EXPECT_TRUE(Claimable());
}

// The return to day 1 is no claim: a restart that day must still offer day 1.
TEST_F(DailyLoginRewardsTest, TheReturnToDayOneKeepsTheDaysClaimAcrossARestart) {
    // The rewards have indices 0 to 6, so 7 stands for a finished cycle whose last claim day is
    // not over yet.
    saved_->currentRewardIndex = 7;
    saved_->lastClaimedDate = runtime_.timeProvider->GetNow();
    Start();
    EXPECT_FALSE(Claimable());
    NextDay();
    ASSERT_TRUE(Claimable());
    EXPECT_EQ(controller_->CurrentRewardIndex().Value(), 0);
    EXPECT_EQ(saved_->currentRewardIndex, 0);
    Start();
    EXPECT_TRUE(Claimable());
    Claim();
    EXPECT_EQ(Held(*inventory_, "coins"), 1);
}

TEST_F(DailyLoginRewardsTest, AClaimStoredOnALaterDayWaitsForTheNextMidnight) {
    // The stored date is two days ahead of the clock, yet the claim opens at the first midnight
    // after now, 60 seconds on, and not after the stored day.
    saved_->lastClaimedDate = DateTimeOffset::FromUtc(runtime_.clock.UtcNow() + TimeSpan::FromDays(2));
    Start();
    EXPECT_FALSE(Claimable());
    runtime_.Run(60);
    EXPECT_TRUE(Claimable());
}

}  // namespace
}  // namespace px::daily_login_rewards
