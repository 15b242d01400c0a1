/*
 * Checks the rewards for completing equipment sets: a set completes when its last item is unlocked
 * and pays once, and a further reward waits until all sets are complete. Completion of one set
 * shows at once, completion of all sets at the next Step(). The fixture holds "pair", with two
 * items of one level each, and "empty", with no items. The last test joins the reward controller
 * to the mirror that copies levels and claims into a save record.
 */
#include "game/domain/equipment/equipment_set_completion_reward_controller.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "equipment_fixture.h"
#include "game/domain/equipment/equipment_collection_save_data_controller.h"

namespace px::equipment {
namespace {

class EquipmentSetCompletionRewardControllerTest : public ::testing::Test, public testing::EquipmentFixture {
protected:
    EquipmentSetCompletionRewardControllerTest() {
        // The rewards 3, 4 and 10 differ, so the hard-currency balance tells which of them was
        // paid.
        AddSet("pair", 0, 3);
        AddSet("empty", 1, 4);
        first = Add(testing::Item("first", "pair", 1));
        second = Add(testing::Item("second", "pair", 1));
        // Collects the tag of each addition to the inventory, so a test sees which kind of claim
        // paid and how often.
        subscription = inventory->ObserveAdd().Subscribe(
            [this](const inventory::InventoryChange& change) { tags.push_back(change.tag); });
    }
    // Takes the claims as a save would hold them; the defaults mean that nothing has been claimed
    // yet. The 10 hard-currency is the reward for all sets.
    std::unique_ptr<EquipmentSetCompletionRewardController> Rewards(std::map<std::string, bool> claimed = {},
                                                                    bool claimedAll = false) {
        return std::make_unique<EquipmentSetCompletionRewardController>(
            inventory, equipment, sets, testing::Ints({{"hard-currency", 10}}), claimed, claimedAll);
    }

    std::shared_ptr<EquipmentController> first, second;
    std::vector<std::string> tags;
    rx::Subscription subscription;
};

TEST_F(EquipmentSetCompletionRewardControllerTest, ASetCompletesWithItsLastItemAndPaysItsRewardOnce) {
    const auto rewards = Rewards();
    const auto& pair = rewards->GetHasCompletedSet("pair");
    // A set without items counts as complete from the start, so it doesn't hold back the reward
    // for all sets.
    EXPECT_TRUE(rewards->GetHasCompletedSet("empty").Value());
    first->LevelUp();
    EXPECT_FALSE(pair.Value());
    second->LevelUp();
    EXPECT_TRUE(pair.Value());

    rewards->ClaimReward("pair");
    EXPECT_EQ(Amount("hard-currency"), 3);
    EXPECT_TRUE(rewards->GetHasClaimedRewardForSet("pair").Value());
    // The second claim throws before it pays, so the balance stays at 3.
    EXPECT_THROW(rewards->ClaimReward("pair"), std::logic_error);
    EXPECT_EQ(Amount("hard-currency"), 3);
    // For an unknown set the query throws invalid_argument, but the claim throws out_of_range.
    EXPECT_THROW(rewards->GetHasCompletedSet("none"), std::invalid_argument);
    EXPECT_THROW(rewards->ClaimReward("none"), std::out_of_range);
    EXPECT_EQ(tags, std::vector<std::string>{"equipment_set_completion"});
}

TEST_F(EquipmentSetCompletionRewardControllerTest, TheAllSetsRewardWaitsForEverySetAndTheNextUpdate) {
    const auto rewards = Rewards();
    first->LevelUp();
    // After this update the refusal below comes from the unfinished "pair", not from a flag still
    // waiting to be refreshed.
    Step();
    try {
        rewards->ClaimAllSetCompletionReward();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Not all sets are completed yet!");
    }
    second->LevelUp();
    EXPECT_FALSE(rewards->HasCompletedAllSets().Value());
    Step();
    EXPECT_TRUE(rewards->HasCompletedAllSets().Value());
    // Neither set's own reward has been claimed: completion alone is enough, and the balance is
    // exactly 10.
    rewards->ClaimAllSetCompletionReward();
    EXPECT_EQ(Amount("hard-currency"), 10);
    EXPECT_TRUE(rewards->HasClaimedAllSetCompletionReward().Value());
    EXPECT_THROW(rewards->ClaimAllSetCompletionReward(), std::logic_error);
    EXPECT_EQ(tags, std::vector<std::string>{"all_equipment_set_completion"});
}

TEST_F(EquipmentSetCompletionRewardControllerTest, SavedClaimsHoldForIncompleteSets) {
    // Saved claims are taken as they are, without a check against the item levels, which are both
    // 0 here.
    const auto rewards = Rewards({{"pair", true}}, true);
    EXPECT_TRUE(rewards->GetHasClaimedRewardForSet("pair").Value());
    EXPECT_FALSE(rewards->GetHasCompletedSet("pair").Value());
    EXPECT_FALSE(rewards->GetHasClaimedRewardForSet("empty").Value());
    EXPECT_TRUE(rewards->HasClaimedAllSetCompletionReward().Value());
}

TEST_F(EquipmentSetCompletionRewardControllerTest, TheSaveMirrorFillsEveryEntryAndKeepsUnknownOnes) {
    std::shared_ptr<IEquipmentSetCompletionRewardController> rewards = Rewards();
    auto record = std::make_shared<EquipmentCollectionSaveData>();
    // No item has this id; the mirror must leave its entry in the record.
    record->equipmentLevels["retired"] = 4;
    EquipmentCollectionSaveDataController mirror(record, equipment, sets, rewards);
    int changes = 0;
    rx::Subscription counting = mirror.OnSaveDataChangedAsObservable().Subscribe([&](const rx::Unit&) { ++changes; });
    mirror.Initialize();
    // Initialize() fills two levels and two claims but reports them as one change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(record->equipmentLevels, (std::map<std::string, int32_t>{{"first", 0}, {"retired", 4}, {"second", 0}}));
    EXPECT_EQ(record->hasClaimedSetCompletionRewards, (std::map<std::string, bool>{{"empty", false}, {"pair", false}}));

    first->LevelUp();
    rewards->ClaimReward("empty");
    EXPECT_EQ(record->equipmentLevels.at("first"), 1);
    EXPECT_TRUE(record->hasClaimedSetCompletionRewards.at("empty"));
    // One change from Initialize(), one from the level and one from the claim make 3.
    EXPECT_EQ(changes, 3);
    mirror.Dispose();
}

}  // namespace
}  // namespace px::equipment
