/*
 * Tests the chain of claimable missions: when it starts, how a claim pays and moves on, how it is
 * saved, and how its configuration is read from a sheet. The fixture collects mission
 * configurations with the Add methods, and Open then builds controllers, chain and saver from
 * them, so missions must be added before Open. Fake ships, an upgrade and a tutorial flow expose
 * properties that tests set to meet or undo a goal. The save record and inventory outlive Close,
 * so Close followed by Open acts as a restart.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/onboarding/all_flows_completed.h"
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"
#include "game/domain/claimable_missions/claimable_mission_kinds.h"
#include "game/domain/claimable_missions/claimable_mission_save_data_controller.h"

namespace px::claimable_missions {
namespace {

using inventory::SerializableInventoryItemCollection;

// A ship whose tier and prestige level a test sets.
class FakeBuilding final : public ships::IBuilding {
public:
    // The upgrade ids matter for level upgrade missions, which look for the ship that lists their
    // upgrade.
    FakeBuilding(std::string id, std::vector<std::string> upgradeIds) {
        config_->id = std::move(id);
        config_->levelUpgradeIds = std::move(upgradeIds);
    }
    const ships::BuildingConfig& Config() const override { return *config_; }
    const prestige::PrestigeBuildingConfig& PrestigeConfig() const override { return prestige_; }
    const rx::ReadOnlyProperty<bool>& IsUnlocked() const override { return unlocked_; }
    const rx::ReadOnlyProperty<int32_t>& Tier() const override { return tier; }
    std::span<const inventory::InventoryItem> UnlockCost() const override { return {}; }
    std::span<const level_upgrades::LevelUpgradePtr> Upgrades() const override { return {}; }
    const rx::ReadOnlyProperty<int32_t>& PrestigeLevel() const override { return prestigeLevel; }
    // Shares the unlocked property, which starts true and is not changed in this class.
    const rx::ReadOnlyProperty<bool>& CanPrestige() const override { return unlocked_; }
    const rx::ReadOnlyProperty<ships::ItemList>& TierUpCost() const override { return costs_; }
    const rx::ReadOnlyProperty<ships::ItemList>& PrestigeCost() const override { return costs_; }
    bool TryTierUp() override { return false; }
    bool TryUnlock() override { return false; }
    ships::PrestigeResult TryPrestige() override { return ships::PrestigeResult::CantAfford; }

    // Starts at 1, so a mission asking for tier 1 is met from the outset, while one asking for 3
    // needs the test to raise it.
    rx::Property<int32_t> tier{1};
    rx::Property<int32_t> prestigeLevel{1};

private:
    std::shared_ptr<ships::MissionControlConfig> config_ = std::make_shared<ships::MissionControlConfig>();
    prestige::PrestigeBuildingConfig prestige_;
    rx::Property<bool> unlocked_{true};
    rx::Property<ships::ItemList> costs_;
};

// An upgrade reduced to its level, which is all these missions need to follow.
class FakeUpgrade final : public level_upgrades::ILevelUpgrade {
public:
    // There is no configuration to return a reference to, so a call throws and shows up as a test
    // failure.
    const level_upgrades::LevelUpgradeConfig& Config() const override { throw std::logic_error("unused"); }
    const prestige::PrestigeLevelUpgradeConfig* PrestigeConfig() const override { return nullptr; }
    const rx::ReadOnlyProperty<int32_t>& CurrentLevel() const override { return level; }
    std::span<const inventory::InventoryItem> GetCostForLevel(int32_t) override { return {}; }
    // Charges nothing and has no upper limit; each call adds exactly one level.
    void LevelUp() override { level.Set(level.Value() + 1); }

    rx::Property<int32_t> level{0};
};

class RecordingDetailPopUp final : public ships::IBuildingDetailPopUpPresentationController {
public:
    const rx::ReadOnlyProperty<std::shared_ptr<ships::IBuilding>>& SelectedBuilding() const override {
        return building_;
    }
    const rx::ReadOnlyProperty<level_upgrades::LevelUpgradePtr>& SelectedLevelUpgrade() const override {
        return upgrade_;
    }
    // Copies both views into strings that outlive the call. A missing upgrade id is stored as
    // "none", so a ship selected alone appears as {"Laser", "none"}.
    void SelectBuilding(std::string_view buildingId, std::optional<std::string_view> levelUpgradeId) override {
        selections.emplace_back(std::string(buildingId), std::string(levelUpgradeId.value_or("none")));
    }
    void SelectLevelUpgrade(std::string_view) override {}
    void SelectNextBuilding() override {}
    void SelectPreviousBuilding() override {}

    std::vector<std::pair<std::string, std::string>> selections;

private:
    rx::Property<std::shared_ptr<ships::IBuilding>> building_;
    rx::Property<level_upgrades::LevelUpgradePtr> upgrade_;
};

// A tutorial flow whose completion the test switches directly; its step index stays at 0 and its
// start observable is default-constructed.
class FakeFlow final : public onboarding::IOnboardingFlowController {
public:
    explicit FakeFlow(std::string id) : id_(std::move(id)) {}
    const std::string& Id() const override { return id_; }
    const rx::ReadOnlyProperty<int32_t>& CurrentStepIndex() const override { return step_; }
    const rx::ReadOnlyProperty<bool>& IsCompleted() const override { return completed; }
    rx::Observable<rx::Unit> OnStarted() const override { return {}; }

    rx::Property<bool> completed{false};

private:
    std::string id_;
    rx::Property<int32_t> step_{0};
};

// Supplies the equality that std::weak_ptr lacks, based on ownership. An empty pointer differs
// from one bound to the flows, so binding the tutorial counts as a change of value.
struct LateEqual {
    bool operator()(const std::weak_ptr<onboarding::OnboardingFlowsById>& a,
                    const std::weak_ptr<onboarding::OnboardingFlowsById>& b) const {
        return !a.owner_before(b) && !b.owner_before(a);
    }
};

// The amount goes into the second of the four lists, under the same "shards" id that Shards()
// reads back.
SerializableInventoryItemCollection ShardReward(int32_t amount) {
    return SerializableInventoryItemCollection({}, {{"shards", amount}}, {}, {});
}

// The mothership listing "Hull", a second ship, the upgrade "Hull", and a tutorial of one flow bound late.
class ClaimableMissionsTest : public testing::Test {
protected:
    // The keys match the ids that missions refer to, so a configuration naming anything else has
    // no counterpart here.
    ClaimableMissionsTest() {
        buildings_->TryAdd("Mothership", mothership_);
        buildings_->TryAdd("Laser", laser_);
        upgrades_->emplace("Hull", hull_);
        flows_->TryAdd("intro", flow_);
    }
    // Closes before the members are destroyed, including when a test stops early at a failed
    // assertion.
    ~ClaimableMissionsTest() override { Close(); }

    void AddTier(std::string id, int32_t index, std::string building, int32_t tier) {
        auto& config = collection_.reachBuildingTierMissionConfigs.emplace_back();
        config.id = std::move(id);
        config.missionIndex = index;
        // The reward grows with the index, so a total shows which missions paid: index 0 gives 10
        // shards, index 1 gives 20.
        config.claimRewards = ShardReward(10 * (index + 1));
        config.buildingId = std::move(building);
        config.tier = tier;
    }
    // Sets no rewards, so claiming such a mission leaves the shard count unchanged.
    void AddUpgrade(std::string id, int32_t index, std::string upgrade, int32_t level) {
        auto& config = collection_.reachLevelUpgradeMissionConfigs.emplace_back();
        config.id = std::move(id);
        config.missionIndex = index;
        config.levelUpgradeId = std::move(upgrade);
        config.level = level;
    }
    void AddPrestige(std::string id, int32_t index, std::string building, int32_t prestigeLevel) {
        auto& config = collection_.reachBuildingPrestigeLevelMissionConfigs.emplace_back();
        config.id = std::move(id);
        config.missionIndex = index;
        config.buildingId = std::move(building);
        config.prestigeLevel = prestigeLevel;
    }

    // What start-up does, from the record.
    void Open() {
        // A copy in shared ownership: later edits to collection_ don't reach missions already
        // opened, and each mission can keep the whole collection alive through a pointer to its
        // own entry.
        auto collection = std::make_shared<const ClaimableMissionCollectionConfig>(collection_);
        missions_ = std::make_shared<ClaimableMissionsById>();
        for (const ClaimableMissionConfig* config : collection->Configs()) {
            std::shared_ptr<ClaimableMissionController> mission;
            if (const auto* tier = dynamic_cast<const ReachBuildingTierMissionConfig*>(config)) {
                // The aliasing pointer refers to one entry but owns the collection, since the
                // entry lives inside the collection's vector and can't be owned separately.
                mission = std::make_shared<ReachBuildingTierMissionController>(
                    std::shared_ptr<const ReachBuildingTierMissionConfig>(collection, tier), buildings_, popUp_,
                    inventory_);
            } else if (const auto* upgrade = dynamic_cast<const ReachLevelUpgradeMissionConfig*>(config)) {
                // Needs the upgrades to follow the level and the ships to find which one lists the
                // upgrade.
                mission = std::make_shared<ReachLevelUpgradeMissionController>(
                    std::shared_ptr<const ReachLevelUpgradeMissionConfig>(collection, upgrade), upgrades_, buildings_,
                    popUp_, inventory_);
            } else {
                // Whatever is neither of the first two kinds is taken to be a prestige mission. A
                // new kind needs its own branch above, because this pointer cast would give null
                // for it.
                mission = std::make_shared<ReachBuildingPrestigeLevelMissionController>(
                    std::shared_ptr<const ReachBuildingPrestigeLevelMissionConfig>(
                        collection, dynamic_cast<const ReachBuildingPrestigeLevelMissionConfig*>(config)),
                    buildings_, popUp_, inventory_);
            }
            // Kept with the concrete controller type so that Close can dispose each mission, and
            // stored before the chain is built so that missions from an Open that fails later are
            // still disposed.
            missionObjects_.push_back(mission);
            missions_->TryAdd(config->id, mission);
        }
        // Takes the late-bound property rather than the flows, so the tutorial may be bound before
        // or after Open.
        enabled_ = std::make_shared<onboarding::AllFlowsCompleted>(late_);
        // The chain receives just the bool, but the aliasing pointer keeps the AllFlowsCompleted
        // object behind it alive. The starting position comes from the record, which is what lets
        // a reopened chain resume.
        chain_ = std::make_shared<ClaimableMissionCollectionController>(
            *missions_, std::shared_ptr<const rx::ReadOnlyProperty<bool>>(enabled_, &enabled_->Value()),
            record_->activeMissionIndex);
        saver_ = std::make_shared<ClaimableMissionSaveDataController>(record_, chain_);
        chain_->Initialize();
        saver_->Initialize();
    }
    void Close() {
        // Takes things down from the outside in: the saver that uses the chain, then the chain
        // that uses the missions, then the missions. The null checks allow a call before Open,
        // after a failed Open, or a second time from the destructor.
        if (saver_) saver_->Dispose();
        if (chain_) chain_->Dispose();
        for (const auto& mission : missionObjects_) mission->Dispose();
        missionObjects_.clear();
        saver_.reset();
        chain_.reset();
    }
    void BindTutorial(bool completed) {
        // The completion value is set before the flows are bound, so whoever reacts to the binding
        // already sees the intended state.
        flow_->completed.Set(completed);
        late_->Set(flows_);
    }
    // Gives "none" when there is no active mission, both before the tutorial ends and after the
    // chain does.
    std::string ActiveId() const {
        const ClaimableMissionPtr& mission = chain_->ActiveMission().Value();
        return mission ? mission->Config().id : "none";
    }
    int32_t Shards() { return inventory_->GetStackableItemAmount<int32_t>("shards").Value(); }

    std::shared_ptr<FakeBuilding> mothership_ =
        std::make_shared<FakeBuilding>("Mothership", std::vector<std::string>{"Hull"});
    std::shared_ptr<FakeBuilding> laser_ = std::make_shared<FakeBuilding>("Laser", std::vector<std::string>{});
    std::shared_ptr<FakeUpgrade> hull_ = std::make_shared<FakeUpgrade>();
    std::shared_ptr<ships::BuildingsById> buildings_ = std::make_shared<ships::BuildingsById>();
    std::shared_ptr<level_upgrades::UpgradesById> upgrades_ = std::make_shared<level_upgrades::UpgradesById>();
    std::shared_ptr<RecordingDetailPopUp> popUp_ = std::make_shared<RecordingDetailPopUp>();
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<FakeFlow> flow_ = std::make_shared<FakeFlow>("intro");
    // The owning pointer to the flows. late_ refers to them weakly, so they would expire without
    // this member.
    std::shared_ptr<onboarding::OnboardingFlowsById> flows_ = std::make_shared<onboarding::OnboardingFlowsById>();
    std::shared_ptr<rx::Property<std::weak_ptr<onboarding::OnboardingFlowsById>, LateEqual>> late_ =
        std::make_shared<rx::Property<std::weak_ptr<onboarding::OnboardingFlowsById>, LateEqual>>();
    // Not reset by Close, so the position written by the saver is there for the next Open.
    std::shared_ptr<ClaimableMissionSaveData> record_ = std::make_shared<ClaimableMissionSaveData>();
    ClaimableMissionCollectionConfig collection_;
    std::shared_ptr<ClaimableMissionsById> missions_;
    std::vector<std::shared_ptr<ClaimableMissionController>> missionObjects_;
    std::shared_ptr<onboarding::AllFlowsCompleted> enabled_;
    std::shared_ptr<ClaimableMissionCollectionController> chain_;
    std::shared_ptr<ClaimableMissionSaveDataController> saver_;
};

// Runs f and returns the message of an error of type E or derived from it. Other exception types
// escape and fail the test, and a normal return gives "no error", which matches none of the
// expected messages.
template <class E>
std::string ErrorOf(auto f) {
    try {
        f();
    } catch (const E& error) {
        return error.what();
    }
    return "no error";
}

// Covers three states in turn: flows not bound, flows bound but unfinished, and flows finished.
// Only the last activates a mission; before that, claiming and navigating throw.
TEST_F(ClaimableMissionsTest, TheChainWaitsForEveryTutorialFlow) {
    AddTier("first", 0, "Mothership", 1);
    Open();
    EXPECT_EQ(ActiveId(), "none");
    EXPECT_EQ(ErrorOf<std::logic_error>([&] { chain_->TryClaimMission(); }), "No active mission to claim.");
    EXPECT_EQ(ErrorOf<std::logic_error>([&] { chain_->NavigateToMissionTarget(); }),
              "No active mission to navigate to.");

    BindTutorial(false);
    EXPECT_EQ(ActiveId(), "none");
    flow_->completed.Set(true);
    EXPECT_EQ(ActiveId(), "first");
    // Already met when it becomes active.
    EXPECT_TRUE(chain_->ActiveMission().Value()->IsClaimable().Value());
}

TEST_F(ClaimableMissionsTest, AFinishedTutorialEnablesTheChainAtTheSavedPosition) {
    AddTier("first", 0, "Mothership", 2);
    AddTier("second", 1, "Laser", 2);
    // Stands for a record saved after one claim. The first mission is passed over even though its
    // goal, tier 2, is not met.
    record_->activeMissionIndex = 1;
    BindTutorial(true);
    Open();
    EXPECT_EQ(ActiveId(), "second");
    EXPECT_EQ(chain_->ActiveMissionIndex().Value(), 1);
}

TEST_F(ClaimableMissionsTest, ClaimingPaysTaggedRewardsAndMovesOn) {
    AddTier("first", 0, "Mothership", 3);
    AddPrestige("second", 1, "Mothership", 2);
    BindTutorial(true);
    Open();
    std::vector<std::string> claimedWhileActive;
    // Reads the active id from inside the claim notification. Getting "first" there shows that
    // OnClaimed fires before the chain moves to the next mission.
    rx::Subscription claimed = chain_->ActiveMission().Value()->OnClaimed().Subscribe(
        [&](const SerializableInventoryItemCollection&) { claimedWhileActive.push_back(ActiveId()); });
    std::vector<std::string> tags;
    rx::Subscription added = inventory_->ObserveAdd().Subscribe(
        [&](const inventory::InventoryChange& change) { tags.push_back(change.tag); });

    // The ship is at tier 1 of the required 3. The chain reports an unmet goal by returning false,
    // with no payment and no move, rather than by throwing.
    EXPECT_FALSE(chain_->TryClaimMission());
    EXPECT_EQ(ActiveId(), "first");
    EXPECT_EQ(Shards(), 0);

    mothership_->tier.Set(3);
    EXPECT_TRUE(chain_->TryClaimMission());
    EXPECT_EQ(Shards(), 10);
    EXPECT_EQ(tags, std::vector<std::string>{"claimable_mission"});
    EXPECT_EQ(claimedWhileActive, std::vector<std::string>{"first"});
    EXPECT_TRUE(missionObjects_[0]->IsCompleted().Value());
    EXPECT_FALSE(missionObjects_[0]->IsClaimable().Value());
    EXPECT_EQ(ActiveId(), "second");
    // The saver has copied the new position into the record without any explicit save call.
    EXPECT_EQ(record_->activeMissionIndex, 1);
}

TEST_F(ClaimableMissionsTest, ClaimabilityFollowsTheGoalBothWays) {
    AddTier("first", 0, "Mothership", 3);
    BindTutorial(true);
    Open();
    // Held by value so the test can call Claim on the mission itself. Unlike TryClaimMission on
    // the chain, that call throws when the goal is not met.
    const ClaimableMissionPtr mission = chain_->ActiveMission().Value();
    mothership_->tier.Set(3);
    EXPECT_TRUE(mission->IsClaimable().Value());
    // A prestige sets the tier back.
    mothership_->tier.Set(1);
    EXPECT_FALSE(mission->IsClaimable().Value());
    EXPECT_EQ(ErrorOf<std::logic_error>([&] { mission->Claim(); }),
              "Mission cannot be claimed. IsClaimable: False, IsCompleted: False");
}

TEST_F(ClaimableMissionsTest, TheChainEndsAtAGapAndStaysFinishedAfterARestart) {
    AddTier("a", 0, "Mothership", 1);
    AddTier("b", 1, "Mothership", 1);
    // Index 2 is left out on purpose. After indexes 0 and 1 are claimed the chain stands at 2,
    // finds nothing and ends, so "d" at index 3 is never reached.
    AddTier("d", 3, "Mothership", 1);
    BindTutorial(true);
    Open();
    EXPECT_TRUE(chain_->TryClaimMission());
    EXPECT_TRUE(chain_->TryClaimMission());
    EXPECT_EQ(ActiveId(), "none");
    EXPECT_EQ(chain_->ActiveMissionIndex().Value(), 2);
    // All three missions are registered, including the one beyond the gap.
    EXPECT_EQ(chain_->MissionControllersByIndex().size(), 3u);

    // Restarts from the same record and inventory. The position stays at 2 and the total at 30
    // shards, so nothing is paid again.
    Close();
    Open();
    EXPECT_EQ(ActiveId(), "none");
    EXPECT_EQ(chain_->ActiveMissionIndex().Value(), 2);
    EXPECT_EQ(Shards(), 10 + 20);
}

TEST_F(ClaimableMissionsTest, LevelUpgradeMissionsFollowTheUpgradeAndGoToItsShip) {
    AddUpgrade("hull", 0, "Hull", 2);
    AddTier("laser", 1, "Laser", 2);
    BindTutorial(true);
    Open();
    // The level goes from 0 to 1, one short of the required 2; the second call below meets the
    // goal.
    hull_->LevelUp();
    EXPECT_FALSE(chain_->ActiveMission().Value()->IsClaimable().Value());
    hull_->LevelUp();
    EXPECT_TRUE(chain_->ActiveMission().Value()->IsClaimable().Value());
    chain_->NavigateToMissionTarget();
    // An assertion that stops the test, because the next navigation is only meaningful once the
    // chain has moved to the "Laser" mission.
    ASSERT_TRUE(chain_->TryClaimMission());
    chain_->NavigateToMissionTarget();

    // The upgrade mission selects the ship listing "Hull" together with the upgrade; the tier
    // mission selects its ship alone.
    const std::vector<std::pair<std::string, std::string>> expected{{"Mothership", "Hull"}, {"Laser", "none"}};
    EXPECT_EQ(popUp_->selections, expected);
}

TEST_F(ClaimableMissionsTest, BrokenConfigurationsFailAtStartUp) {
    // Neither ship lists "Nowhere". The error names the mission first, so a broken row can be
    // found from the message.
    AddUpgrade("orphan", 0, "Nowhere", 1);
    EXPECT_EQ(ErrorOf<std::runtime_error>([&] { Open(); }), "orphan No building found with level upgrade id: Nowhere");

    // Clears the orphan, which would otherwise fail again and hide the second case.
    collection_ = {};
    AddTier("a", 0, "Mothership", 1);
    // Different id and kind but the same index 0 as the mission above, so the clash of positions
    // is what must be rejected.
    AddPrestige("b", 0, "Mothership", 1);
    EXPECT_THROW(Open(), std::invalid_argument);
}

TEST(ClaimableMissionSheetTest, ReadsEachKindIntoItsListAndNamesABadType) {
    // The rows are deliberately out of index order (2, 0, 1), and each fills only the columns its
    // own kind uses, leaving the others empty.
    const auto table = sheets::ReadSheetFile(
        "missions.csv",
        "Id,MissionType,MissionIndex,Description,ClaimRewards.int,BuildingId,BuildingTier,BuildingPrestigeLevel,"
        "LevelUpgradeId,LevelUpgradeLevel\n"
        "p,ReachBuildingPrestigeLevel,2,Prestige,shards:5,Laser,,2,,\n"
        "t,ReachBuildingTier,0,Tier,shards:1|soft-currency:2,Laser,3,,,\n"
        "u,ReachLevelUpgradeLevel,1,Upgrade,,,,,Hull,4\n");
    const ClaimableMissionCollectionConfig config = ReadClaimableMissionCollectionConfig(table);
    std::vector<std::string> order;
    for (const ClaimableMissionConfig* mission : config.Configs()) order.push_back(mission->id);
    // Configs() gives t, u, p although the sheet lists p, t, u, so the result does not follow row
    // order.
    EXPECT_EQ(order, (std::vector<std::string>{"t", "u", "p"}));
    EXPECT_EQ(config.reachBuildingTierMissionConfigs[0].tier, 3);
    // The bar separates items within one cell, so "shards:1|soft-currency:2" yields two.
    EXPECT_EQ(config.reachBuildingTierMissionConfigs[0].claimRewards.Items().size(), 2u);
    EXPECT_EQ(config.reachLevelUpgradeMissionConfigs[0].level, 4);
    EXPECT_EQ(config.reachBuildingPrestigeLevelMissionConfigs[0].prestigeLevel, 2);

    const auto bad = sheets::ReadSheetFile("missions.csv",
                                           "Id,MissionType,MissionIndex,Description\n"
                                           "x,ReachMoon,1,y\n");
    // ErrorOf returns just the message, while this check needs the separate problem, file and row
    // of the error.
    try {
        ReadClaimableMissionCollectionConfig(bad);
        // Without this, a reader that accepted the bad type would let the test pass without
        // checking anything.
        ADD_FAILURE() << "no error";
    } catch (const sheets::SheetError& error) {
        EXPECT_EQ(error.Problem(), "Invalid mission type ReachMoon for x");
        EXPECT_EQ(error.File(), "missions.csv");
        // Rows count from 1 with the header included, so the first data row is row 2.
        EXPECT_EQ(error.Row(), 2);
    }
}

}  // namespace
}  // namespace px::claimable_missions
