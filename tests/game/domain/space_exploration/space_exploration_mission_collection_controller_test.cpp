/*
 * Tests the exploration mission chain together with the controllers that mirror its state into a
 * save record. The fixture builds missions, claimable store, chain and savers in that order, and
 * Restart tears them down and rebuilds them from the record to imitate closing the game. Finished
 * missions put XP and items into the claimable stores, and claiming moves them into the player's
 * inventory. Time passes only through Run, which steps frames, or Restart, which moves the wall
 * clock alone. The last tests cover restoring claimable rewards and encoding the record.
 */
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/saving/record_codec.h"
#include "exploration_test_support.h"
#include "game/domain/space_exploration/space_exploration_missions_collection_save_data_controller.h"

namespace px::space_exploration {
namespace {

using inventory::InventoryItemCollection;
using inventory::SerializableInventoryItemCollection;
using inventory::StackableInventoryItem;
using SavedMission = SpaceExplorationMissionController::SavedState;

SerializableInventoryItemCollection Ints(std::vector<StackableInventoryItem<int32_t>> items) {
    return SerializableInventoryItemCollection({}, std::move(items), {}, {});
}

// A chain over missions of the given positions and durations at rocket speed 1, with the player's inventory, the
// claimable store restored from the record and the exploration record mirrored, as start-up builds them. Restart
// rebuilds everything from the record.
class ExplorationChainTest : public testing::Test {
protected:
    struct MissionSetup {
        int32_t position;
        double seconds;
        int32_t heroXp;
        SerializableInventoryItemCollection rewards;
    };

    ~ExplorationChainTest() override { Close(); }

    // May throw part-way, in which case Close still disposes what exists. A position with no entry
    // in the record starts from a default state, as in a new game.
    void Open(std::vector<MissionSetup> setups) {
        setups_ = setups;
        MissionsByPosition missions;
        for (const MissionSetup& setup : setups) {
            const auto found = record_->missionsByPositionIndex.find(setup.position);
            SavedMission saved;
            if (found != record_->missionsByPositionIndex.end()) {
                // These values are matched by position, and the order differs from the saved
                // record's, where isCompleted comes before the start time. Both times have the
                // same type, so swapping them would still compile.
                saved = {found->second.isInProgress, found->second.completionTimestampUtc,
                         found->second.startTimestampUtc, found->second.isCompleted};
            }
            auto mission = std::make_shared<SpaceExplorationMissionController>(
                testing_support::MissionConfig(setup.position, setup.seconds, setup.heroXp, setup.rewards),
                runtime_.timeProvider, speed_, saved);
            missionObjects_.push_back(mission);
            missions.TryAdd(setup.position, mission);
        }
        // All missions are initialised before the chain is built on them. Time spent away takes
        // effect within Open: the time-away test finds the next mission started without running a
        // frame.
        for (const auto& mission : missionObjects_) mission->Initialize();
        claimable_ = std::make_shared<InventoryItemCollection>(RestoreClaimableRewards(record_->otherClaimableRewards));
        chain_ = std::make_shared<SpaceExplorationMissionCollectionController>(
            missions, inventory_,
            SpaceExplorationMissionCollectionController::SavedState{
                record_->activeMissionIndex, record_->isFeatureStarted, record_->claimableHeroXp},
            claimable_, std::make_shared<testing_support::FixedCraftingItemHandler>());
        chain_->Initialize();
        // Created after the chain has settled. Its Initialize has to write the current state, not
        // just later changes, since the chain may already have moved on to another mission by now.
        saver_ = std::make_shared<SpaceExplorationMissionsCollectionSaveDataController>(
            record_, chain_, std::make_shared<RocketUpgradesById>());
        saver_->Initialize();
        // Points at the store inside the record while sharing ownership of the whole record, so
        // the saver writes into record_ directly and keeps it alive.
        claimableSaver_ = std::make_shared<inventory::InventorySaveDataController>(
            std::shared_ptr<inventory::InventorySaveData>(record_, &record_->otherClaimableRewards), claimable_);
        claimableSaver_->Initialize();
    }
    // Undoes Open in reverse. The savers go first so that nothing the chain or the missions do
    // while being disposed reaches the record. The null checks and resets let it run twice, or
    // after a failed Open.
    void Close() {
        if (claimableSaver_) claimableSaver_->Dispose();
        if (saver_) saver_->Dispose();
        if (chain_) chain_->Dispose();
        for (const auto& mission : missionObjects_) mission->Dispose();
        claimableSaver_.reset();
        saver_.reset();
        chain_.reset();
        missionObjects_.clear();
    }
    // The record, the player's inventory and the clock carry over. No frame runs here, so whatever
    // the time away changes is changed by Open.
    void Restart(double secondsAway) {
        Close();
        runtime_.Away(secondsAway);
        Open(setups_);
    }

    // Returns -1 for no active mission, the same value the record stores for an ended chain.
    int32_t ActivePosition() const {
        const MissionPtr& mission = chain_->ActiveMission().Value();
        return mission ? mission->Config().positionIndex : -1;
    }
    // Relies on the store having a stack for the id, even at amount 0; restoring creates one for
    // each of the 16 crafting items.
    int32_t Claimable(std::string_view id) const {
        return chain_->CurrentClaimableRewards()->GetStackableItem<int32_t>(id).value().Amount();
    }
    int32_t Held(std::string_view id) { return inventory_->GetStackableItemAmount<int32_t>(id).Value(); }

    testing_support::ExplorationRuntime runtime_;
    std::shared_ptr<rx::Property<BigDouble>> speed_ = std::make_shared<rx::Property<BigDouble>>(BigDouble(1));
    std::shared_ptr<SpaceExplorationMissionsCollectionSaveData> record_ =
        std::make_shared<SpaceExplorationMissionsCollectionSaveData>();
    std::shared_ptr<InventoryItemCollection> inventory_ = std::make_shared<InventoryItemCollection>();
    std::vector<MissionSetup> setups_;
    std::vector<std::shared_ptr<SpaceExplorationMissionController>> missionObjects_;
    std::shared_ptr<InventoryItemCollection> claimable_;
    std::shared_ptr<SpaceExplorationMissionCollectionController> chain_;
    std::shared_ptr<SpaceExplorationMissionsCollectionSaveDataController> saver_;
    std::shared_ptr<inventory::InventorySaveDataController> claimableSaver_;
};

TEST_F(ExplorationChainTest, ANewGameWaitsAtPositionOneUntilThePlayerStarts) {
    Open({{1, 60, 0, {}}, {2, 60, 0, {}}});
    EXPECT_EQ(ActivePosition(), 1);
    EXPECT_FALSE(chain_->IsFeatureActive().Value());
    // Twice the mission's 60 s, to show that time alone does not start it.
    runtime_.Run(120);
    EXPECT_FALSE(chain_->ActiveMission().Value()->IsInProgress().Value());
    EXPECT_EQ(record_->activeMissionIndex, 1);
    EXPECT_FALSE(record_->isFeatureStarted);
    EXPECT_EQ(record_->missionsByPositionIndex.size(), 2u);
    EXPECT_EQ(record_->missionsByPositionIndex.at(2), SpaceExplorationMissionSaveData{});

    chain_->StartExploration();
    EXPECT_TRUE(chain_->ActiveMission().Value()->IsInProgress().Value());
    EXPECT_TRUE(record_->isFeatureStarted);
    EXPECT_TRUE(record_->missionsByPositionIndex.at(1).isInProgress);
    try {
        chain_->StartExploration();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Exploration already started");
    }
}

TEST_F(ExplorationChainTest, CompletedMissionsFillTheStoresAndTheChainEndsAtAGap) {
    // Position 3 is missing, so the chain ends after 2 and the mission at 4 never starts.
    Open({{1, 60, 5, Ints({{"random-crafting-item", 3}})},
          {2, 30, 7, Ints({{"equipment-crafting-item-0", 2}})},
          {4, 10, 100, {}}});
    chain_->StartExploration();
    runtime_.Run(60);
    EXPECT_EQ(ActivePosition(), 2);
    EXPECT_EQ(chain_->ActiveMission().Value()->StartTimestampUtc().Value(), runtime_.Now());
    runtime_.Run(30);

    EXPECT_EQ(ActivePosition(), -1);
    EXPECT_EQ(record_->activeMissionIndex, -1);
    // The handler turns the three random items into three of item 3 before they are stored. The XP
    // below is 5 + 7 = 12, without the 100 from position 4.
    EXPECT_EQ(Claimable("equipment-crafting-item-3"), 3);
    EXPECT_EQ(Claimable("equipment-crafting-item-0"), 2);
    EXPECT_EQ(chain_->CurrentClaimableHeroXp().Value(), 12);
    EXPECT_EQ(record_->otherClaimableRewards.intStackableItemAmounts.at("equipment-crafting-item-3"), 3);

    // Nothing is granted again and nothing starts after a restart.
    Restart(1000);
    EXPECT_EQ(ActivePosition(), -1);
    EXPECT_EQ(Claimable("equipment-crafting-item-3"), 3);
    EXPECT_EQ(chain_->CurrentClaimableHeroXp().Value(), 12);
    EXPECT_FALSE(missionObjects_[2]->IsInProgress().Value());
}

TEST_F(ExplorationChainTest, MissionsWithoutDurationAllCompleteInsideTheStart) {
    // Each mission finishes as it starts, so the chain runs to its end within one call and no
    // frame is stepped. Rewards of 1, 2 and 4 add up to 7 when all three have paid.
    Open({{1, 0, 1, {}}, {2, 0, 2, {}}, {3, 0, 4, {}}});
    chain_->StartExploration();
    EXPECT_EQ(ActivePosition(), -1);
    EXPECT_EQ(chain_->CurrentClaimableHeroXp().Value(), 7);
}

TEST_F(ExplorationChainTest, TimeAwayAdvancesTheChainByOneMissionAtMost) {
    Open({{1, 60, 1, {}}, {2, 60, 2, {}}, {3, 60, 4, {}}});
    chain_->StartExploration();
    // Long enough for all three missions, yet only the first was running when the game closed. It
    // completes, and the second starts at the moment of return instead of being back-dated.
    Restart(100000);

    EXPECT_EQ(ActivePosition(), 2);
    EXPECT_EQ(chain_->CurrentClaimableHeroXp().Value(), 1);
    EXPECT_EQ(chain_->ActiveMission().Value()->StartTimestampUtc().Value(), runtime_.Now());
    EXPECT_EQ(record_->activeMissionIndex, 2);
    EXPECT_TRUE(record_->missionsByPositionIndex.at(1).isCompleted);
    EXPECT_TRUE(record_->missionsByPositionIndex.at(2).isInProgress);
}

TEST_F(ExplorationChainTest, ClaimingMovesTheStoresIntoTheInventory) {
    Open({{1, 0, 9, Ints({{"equipment-crafting-item-5", 2}})}, {2, 60, 0, {}}});
    int events = 0;
    rx::Subscription counting = chain_->OnClaimableRewardsChanged().Subscribe([&](rx::Unit) { ++events; });
    chain_->StartExploration();
    // One event covers both the XP and the items of the finished mission; each of the two claims
    // below then adds one.
    ASSERT_EQ(events, 1);

    chain_->ClaimHeroXp();
    chain_->ClaimRewards();
    EXPECT_EQ(events, 3);
    EXPECT_EQ(Held("hero-xp"), 9);
    EXPECT_EQ(Held("equipment-crafting-item-5"), 2);
    // A claimed stack stays in the store at 0 instead of being removed, so lookups by id still
    // work.
    EXPECT_EQ(Claimable("equipment-crafting-item-5"), 0);
    EXPECT_EQ(record_->claimableHeroXp, 0);
    EXPECT_EQ(record_->otherClaimableRewards.intStackableItemAmounts.at("equipment-crafting-item-5"), 0);

    // With no XP left, the claim changes nothing and raises no event.
    chain_->ClaimHeroXp();
    EXPECT_EQ(events, 3);
    EXPECT_EQ(Held("hero-xp"), 9);
}

TEST_F(ExplorationChainTest, ASavedPositionNoLongerConfiguredRestoresAnEndedChain) {
    // A saved position without a mission ends the chain quietly, unlike a new game without
    // position 1, where Open throws.
    record_->activeMissionIndex = 9;
    record_->isFeatureStarted = true;
    Open({{1, 60, 0, {}}, {2, 60, 0, {}}});
    EXPECT_EQ(ActivePosition(), -1);
}

TEST_F(ExplorationChainTest, AChainWithoutPositionOneFailsForANewGame) {
    EXPECT_THROW(Open({{2, 60, 0, {}}}), std::out_of_range);
}

TEST(ClaimableRewardsRestoreTest, KeepsOnlyCraftingItemStacks) {
    inventory::InventorySaveData saved;
    saved.intStackableItemAmounts = {{"equipment-crafting-item-15", 4}};
    const auto items = RestoreClaimableRewards(saved);
    // The 16 items are placed by their number, and those not in the save come back with amount 0.
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[0], inventory::InventoryItem(StackableInventoryItem<int32_t>("equipment-crafting-item-0", 0)));
    EXPECT_EQ(items[15], inventory::InventoryItem(StackableInventoryItem<int32_t>("equipment-crafting-item-15", 4)));

    struct Case {
        inventory::InventorySaveData saved;
        std::string message;
    };
    inventory::InventorySaveData foreign, big, unique, all;
    foreign.intStackableItemAmounts = {{"shards", 1}};
    // The entry has no value, yet its presence alone is enough to be refused.
    big.bigNumberStackableItemAmounts = {{"equipment-crafting-item-0", std::nullopt}};
    unique.simpleInventoryItemIds = {"hat"};
    // Combines the foreign stack with the simple item, but not the big number entry. The expected
    // message names non-crafting items, so that check has to come before the one for simple items.
    all = foreign;
    all.simpleInventoryItemIds = unique.simpleInventoryItemIds;
    const std::string prefix = "Space Exploration Missions other claimable rewards contains ";
    for (const Case& c : {Case{foreign, prefix + "non-crafting items"}, Case{big, prefix + "big number items"},
                          Case{unique, prefix + "simple inventory items"}, Case{all, prefix + "non-crafting items"}}) {
        try {
            RestoreClaimableRewards(c.saved);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace px::space_exploration

namespace px::space_exploration {
namespace {

TEST(ExplorationSaveRecordTest, AMissionRecordReadsBackTheSameFourValues) {
    SpaceExplorationMissionsCollectionSaveData record;
    record.isFeatureStarted = true;
    record.activeMissionIndex = 1;
    const DateTimeOffset start = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 10, 0, 0, 0));
    record.missionsByPositionIndex[1] = {
        .isInProgress = true,
        .completionTimestampUtc = DateTimeOffset::FromUtc(start.UtcDateTime() + TimeSpan::FromSeconds(900)),
        .isCompleted = false,
        .startTimestampUtc = start};
    // An untouched mission, so default timestamps have to survive the round trip too.
    record.missionsByPositionIndex[2] = {};
    const auto decoded = saving::Decode<SpaceExplorationMissionsCollectionSaveData>(saving::Encode(record));
    EXPECT_EQ(decoded, record);
    EXPECT_TRUE(decoded.missionsByPositionIndex.at(1).isInProgress);
}

}  // namespace
}  // namespace px::space_exploration
