/*
 * Checks a battle pass from its sheet rows and validation through progress, claims and repeatable
 * rewards to a restart. Progress decides the reached level, which decides what can be claimed, and
 * a claim pays into the shared inventory and is recorded so that it cannot pay twice. Enabling the
 * pass puts it in a shared slot where other code can find it. Tests build the pass with saved
 * claims, tracks and progress where they need a cycle already under way.
 */
#include "game/domain/battle_pass/battle_pass_controller.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_pass_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/sheets/table.h"

namespace px::battle_pass {
namespace {

using live_ops_events::testing_support::Held;
using testing_support::Ints;
using testing_support::SamplePass;

// Each case builds a config from track lengths and requirements alone and compares the full
// message. Requirements must rise strictly, and level 0 may start at 0 or above: 5 then 4 fails at
// level 1, while -1 fails at level 0.
TEST(BattlePassConfigTest, ValidateReportsTheFirstBrokenRule) {
    struct Case {
        std::vector<size_t> trackLengths;
        std::vector<int32_t> required;
        std::string message;  // empty when valid
    };
    const std::vector<Case> cases = {
        {{3}, {0, 100, 250}, ""},
        {{3},
         {0, 100, 100},
         "BattlePassConfig: level 2 has required progress less than or equal to the previous level"},
        {{2}, {5, 4}, "BattlePassConfig: level 1 has required progress less than or equal to the previous level"},
        {{2}, {-1, 4}, "BattlePassConfig: level 0 has required progress less than or equal to the previous level"},
        {{4, 3}, {0}, "BattlePassConfig: track 1 has different number of rewards than the first track"},
        {{3},
         {0, 100},
         "BattlePassConfig: required progress per level has different length than the number of rewards"},
        {{}, {0}, "BattlePassConfig: tracks is null or empty"},
    };
    for (const Case& c : cases) {
        BattlePassConfig config;
        // The rewards stay empty, as validation is tested on their number per track and not on
        // what they hold.
        for (size_t length : c.trackLengths)
            config.tracks.push_back(
                {.rewardsPerLevel = std::vector<inventory::SerializableInventoryItemCollection>(length)});
        config.requiredProgressPerLevel = c.required;
        if (c.message.empty()) {
            EXPECT_NO_THROW(config.Validate());
            continue;
        }
        try {
            config.Validate();
            // Reached when Validate returns normally. Without it, a broken config that is accepted
            // would pass the test unnoticed.
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(BattlePassConfigTest, ReadsLevelsAndTracksUpToTheFirstMissingTrack) {
    // The sheet has columns for tracks 0, 1 and 3. Reading stops at the missing track 2, so the
    // gems:9 rewards of track 3 are dropped. The second row leaves its required progress empty.
    const sheets::Table table = sheets::ReadSheetFile(
        "battle_passes.csv",
        "Id,Title,Icon,RequiredProgress,RewardsTrack0.Rewards.int,RewardsTrack1.Rewards.bignumber,"
        "RewardsTrack3.Rewards.int,RepeatableRewards.int,RepeatableRewards.RequiredProgress\n"
        "pass,Star Pass,icon-star,100,gems:1,coins:10,gems:9,gems:5,300\n"
        ",,,,gems:2,coins:20,gems:9,,\n"
        ",,,400,gems:3,coins:30,gems:9,,\n");
    const BattlePassConfigs passes = ReadBattlePassConfigs(table);
    ASSERT_EQ(passes.size(), 1U);
    const BattlePassConfig& pass = passes[0];
    EXPECT_EQ(pass.title, "Star Pass");
    // The empty requirement is skipped, which Validate then reports.
    EXPECT_EQ(pass.requiredProgressPerLevel, (std::vector<int32_t>{0, 100, 400}));
    ASSERT_EQ(pass.tracks.size(), 2U);
    // Three rows give four levels, because an empty level 0 is put in front. A row's rewards
    // therefore sit one index higher, and coins:20 from the second row is at index 2.
    ASSERT_EQ(pass.tracks[1].rewardsPerLevel.size(), 4U);
    EXPECT_TRUE(pass.tracks[1].rewardsPerLevel[0].Items().empty());
    EXPECT_EQ(pass.tracks[1].rewardsPerLevel[2].BigNumberItems()[0].Amount(), BigDouble(20));
    EXPECT_EQ(pass.repeatableRewards, Ints({{"gems", 5}}));
    EXPECT_EQ(pass.repeatableRewardsRequiredProgress, 300);
    // The tracks have four levels but there are three requirements, 0, 100 and 400, so the lengths
    // disagree.
    EXPECT_THROW(pass.Validate(), std::runtime_error);
}

class BattlePassControllerTest : public testing::Test {
protected:
    // The defaults describe a fresh pass: no claims, no saved tracks and no progress. There are no
    // quests either, so progress moves only when a test adds it.
    std::shared_ptr<BattlePassController> Make(BattlePassConfig config = SamplePass(),
                                               std::vector<ClaimedItem> claims = {}, std::vector<int32_t> tracks = {},
                                               int32_t progress = 0) {
        return std::make_shared<BattlePassController>(std::move(config), inventory_, claims, tracks, progress, 0, slot_,
                                                      std::vector<std::shared_ptr<IBattlePassQuestController>>());
    }

    live_ops_events::testing_support::LiveOpsRuntime runtime_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<BattlePassControllerReactiveAsset> slot_ = std::make_shared<BattlePassControllerReactiveAsset>();
};

TEST_F(BattlePassControllerTest, ProgressReachesLevels) {
    const auto pass = Make();
    for (const auto& [progress, level] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {99, 0}, {100, 1}, {499, 2}, {500, 3}, {10000, 3}}) {
        // AddProgress takes a difference, so the target value is reached by subtracting the
        // current one. The pairs sit on both sides of a threshold, such as 99 and 100, and 10000
        // stays at the last level.
        pass->AddProgress(progress - pass->Progress().Value());
        EXPECT_EQ(pass->ReachedLevel().Value(), level) << "at " << progress;
    }
}

TEST_F(BattlePassControllerTest, ClaimsPayOnceWithTheTagAndOnlyWhenReached) {
    const auto pass = Make();
    std::vector<std::string> faucets;
    auto tags = inventory_->ObserveAdd().Subscribe(
        [&](const inventory::InventoryChange& change) { faucets.emplace_back(change.tag); });
    // Asking twice gives the same object, and this one reference is read again after progress and
    // after the claim. It has to follow the pass rather than hold a snapshot.
    const auto& claimable = pass->GetIsClaimable(0, 2);
    EXPECT_EQ(&claimable, &pass->GetIsClaimable(0, 2));
    EXPECT_THROW(pass->ClaimReward(0, 2), std::runtime_error);
    pass->AddProgress(250);
    EXPECT_TRUE(claimable.Value());
    EXPECT_TRUE(pass->GetIsClaimable(1, 1).Value());
    // Level 3 needs more than 250 progress. The next check asks for track 2, which this pass of
    // two tracks does not have, and gets false rather than an exception.
    EXPECT_FALSE(pass->GetIsClaimable(0, 3).Value());
    EXPECT_FALSE(pass->GetIsClaimable(2, 1).Value());

    const auto items = pass->ClaimReward(0, 2);
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(Held(*inventory_, "gems"), 2);
    EXPECT_EQ(faucets, std::vector<std::string>{"battle_pass"});
    EXPECT_FALSE(claimable.Value());
    EXPECT_EQ(pass->ClaimedItems()[0], (ClaimedItem{0, 2}));
    try {
        pass->ClaimReward(0, 2);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Level is not claimable");
    }
    EXPECT_EQ(Held(*inventory_, "gems"), 2);
}

TEST_F(BattlePassControllerTest, RepeatableRewardsFollowEachStepBeyondTheLastLevel) {
    const auto pass = Make();
    // The last level is reached at 500 and the repeat step is 200, so the first repeatable reward
    // comes at 700, and 699 falls just short.
    pass->AddProgress(699);
    EXPECT_FALSE(pass->CanClaimRepeatableReward().Value());
    pass->AddProgress(1);
    EXPECT_TRUE(pass->CanClaimRepeatableReward().Value());
    pass->ClaimRepeatableReward();
    EXPECT_FALSE(pass->CanClaimRepeatableReward().Value());
    // 1100 is 600 beyond the last level, which makes three steps of 200. With one already claimed
    // two remain, and three claims of 5 coins give the 15 below.
    pass->AddProgress(400);  // 1100: three earned, one claimed
    pass->ClaimRepeatableReward();
    pass->ClaimRepeatableReward();
    EXPECT_EQ(Held(*inventory_, "coins"), 15);
    try {
        pass->ClaimRepeatableReward();
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot claim repeatable reward");
    }
    EXPECT_EQ(pass->RepeatableRewardsClaimedCount().Value(), 3);

    // Every level claimed: only the repeatable reward keeps the pass claimable.
    for (int32_t track = 0; track < 2; ++track)
        for (int32_t level = 1; level <= 3; ++level) (void)pass->ClaimReward(track, level);
    EXPECT_FALSE(pass->IsAnyRewardClaimable().Value());
    // 1300 progress earns a fourth repeatable reward, which is enough to make the pass claimable
    // again with no level left to claim.
    pass->AddProgress(200);
    EXPECT_TRUE(pass->IsAnyRewardClaimable().Value());
}

TEST_F(BattlePassControllerTest, ARepeatStepOfZeroNeverPays) {
    // With a step of 0 the repeatable reward is switched off, however far progress runs past the
    // last level.
    const auto pass = Make(SamplePass(0));
    pass->AddProgress(100000);
    EXPECT_FALSE(pass->CanClaimRepeatableReward().Value());
    EXPECT_THROW(pass->ClaimRepeatableReward(), std::runtime_error);
}

TEST_F(BattlePassControllerTest, ARestartClearsTheCycleAndUnlocksEveryTrack) {
    const std::vector<ClaimedItem> saved = {{0, 1}, {1, 1}};
    // An empty list of saved tracks still unlocks both. At 750 progress, levels 2 and 3 and one
    // repeatable reward are open, so the restart has something to clear.
    const auto pass = Make(SamplePass(), saved, {}, 750);
    EXPECT_EQ(pass->UnlockedTracks().Count(), 2U);
    EXPECT_TRUE(pass->IsAnyRewardClaimable().Value());
    int resets = 0;
    auto counted = pass->OnReset().Subscribe([&](rx::Unit) { ++resets; });
    // Restarts are not merged: three in a row emit three resets and raise the count by three,
    // though the second and third find nothing left to clear.
    for (int i = 0; i < 3; ++i) pass->OnEventRestarted();
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(pass->RestartCount(), 3);
    EXPECT_EQ(pass->ClaimedItems().Count(), 0U);
    EXPECT_EQ(pass->Progress().Value(), 0);
    EXPECT_EQ(pass->ReachedLevel().Value(), 0);
    EXPECT_EQ(pass->RepeatableRewardsClaimedCount().Value(), 0);
    EXPECT_EQ(std::vector<int32_t>(pass->UnlockedTracks().begin(), pass->UnlockedTracks().end()),
              (std::vector<int32_t>{0, 1}));
    EXPECT_FALSE(pass->IsAnyRewardClaimable().Value());
    // Level 0 pays nothing and never counts, but can be claimed.
    EXPECT_TRUE(pass->GetIsClaimable(0, 0).Value());
}

TEST_F(BattlePassControllerTest, OpeningFillsTheSlotAndClaimsStayPossibleWhenClosed) {
    const auto pass = Make();
    pass->OnEventEnable();
    EXPECT_EQ(slot_->Value(), pass);
    pass->AddProgress(100);
    pass->OnEventDisable();
    // Closing the event leaves the pass in the slot, and rewards that were reached before it
    // closed can still be collected.
    EXPECT_EQ(slot_->Value(), pass);
    EXPECT_NO_THROW((void)pass->ClaimReward(1, 1));
    EXPECT_EQ(Held(*inventory_, "gems"), 10);
}

}  // namespace
}  // namespace px::battle_pass
