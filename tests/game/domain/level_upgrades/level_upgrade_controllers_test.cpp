/*
 * Checks how level upgrades are bought, which ship owns them and when they unlock. The fixture
 * puts two ships and four upgrades over one inventory, so the shards a test adds pay for both
 * upgrade levels and ship tiers. The controller and the provider are each built inside the test
 * that uses them, from the same building and upgrade maps. Ownership links the two: an upgrade
 * unlocks by the tier of the ship that owns it.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/runtime.h"
#include "core/tasks/scheduler.h"
#include "game/domain/level_upgrades/level_upgrade_level_controller.h"
#include "game/domain/level_upgrades/level_upgrade_unlockable_provider.h"
#include "game/domain/ships/passive_buildings.h"
#include "game/domain/ships/sanctuary_building.h"

namespace px::level_upgrades {
namespace {

using inventory::StackableInventoryItem;

// A mothership listing "Hull1" (tiers up to 3 at 10 shards each) and a sanctuary listing "SanctuaryOwn" among its
// level upgrades and offering "SanctuaryBoostExtractors" for selection. "Orphan" belongs to no ship.
class LevelUpgradeControllersTest : public testing::Test {
protected:
    LevelUpgradeControllersTest() {
        // The upgrades must exist before the ships, because the sanctuary takes one of them as
        // selectable in its constructor.
        for (const char* id : {"Hull1", "SanctuaryOwn", "SanctuaryBoostExtractors", "Orphan"}) {
            upgrades_.emplace(id, Upgrade(id));
        }
        auto shipConfig = std::make_shared<ships::MissionControlConfig>();
        shipConfig->id = "Mothership";
        shipConfig->levelUpgradeIds = {"Hull1"};
        for (int i = 0; i < 4; ++i) shipConfig->tierUpShardCosts.emplace_back("shards", BigDouble(i == 0 ? 0 : 10));
        const prestige::PrestigeBuildingConfig table{"",
                                                     {{}, {BigDouble(1), BigDouble(1)}, {BigDouble(1), BigDouble(1)}}};
        // The ship starts at tier 2 and prestige level 1, one tier below the lowest ascension tier
        // of its upgrade. It gets no upgrade objects, so only the ids in its config tie "Hull1" to
        // it.
        ship_ = std::make_shared<ships::MissionControlBuilding>(shipConfig, table, inventory_,
                                                                std::vector<LevelUpgradePtr>{}, 2, 1);

        auto sanctuaryConfig = std::make_shared<ships::SanctuaryBuildingConfig>();
        sanctuaryConfig->id = "SanctuaryBuilding";
        sanctuaryConfig->levelUpgradeIds = {"SanctuaryOwn"};
        sanctuaryConfig->tierUpShardCosts = shipConfig->tierUpShardCosts;
        // Starts at tier 0, not yet built. Its own upgrade is known through the config ids, the
        // selectable one through the second list.
        sanctuary_ = std::make_shared<ships::SanctuaryBuilding>(
            sanctuaryConfig, table, inventory_, std::vector<LevelUpgradePtr>{},
            std::vector<LevelUpgradePtr>{upgrades_.at("SanctuaryBoostExtractors")}, StatsById{}, 0, 0, "");
        buildings_.TryAdd("Mothership", ship_);
        buildings_.TryAdd("SanctuaryBuilding", sanctuary_);
    }

    LevelUpgradePtr Upgrade(std::string id) {
        auto config = std::make_shared<ProcessingPipelineLevelUpgradeConfig>();
        config->id = std::move(id);
        // The lowest tier is deliberately not the first, so a reader that takes the front entry
        // would unlock at 5 instead of 3.
        config->ascensionTiers = {5, 3};
        // Entry 0 is empty and entry 1 costs 40 shards, which makes level 1 the top; levels is
        // resized to the same length.
        config->levelUpCosts = {
            {}, inventory::SerializableInventoryItemCollection({}, {}, {}, {{"shards", BigDouble(40)}})};
        config->levels.resize(2);
        return std::make_shared<ProcessingPipelineLevelUpgrade>(
            config, nullptr, inventory_, StatsById{},
            std::make_shared<processing_pipelines::ProcessingPipelineStat<BigDouble>>(), 0);
    }

    // Declared first and so destroyed last: the runtime points at the scheduler, and both outlast
    // the ships and upgrades below.
    tasks::Scheduler scheduler_;
    RuntimeScope runtime_{{.scheduler = &scheduler_}};
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    UpgradesById upgrades_;
    std::shared_ptr<ships::IBuilding> ship_;
    std::shared_ptr<ships::IBuilding> sanctuary_;
    ships::BuildingsById buildings_;
};

// Returns the message of an exception of type E. Another type passes through and fails the test,
// and a call that does not throw yields "no error", which matches no expected message.
template <class E>
std::string ErrorOf(auto f) {
    try {
        f();
    } catch (const E& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(LevelUpgradeControllersTest, LevelUpPaysTheNextLevelAllOrNothing) {
    LevelUpgradeLevelController controller(inventory_, buildings_, upgrades_);
    inventory_->Add("shards", BigDouble(39));
    // One shard short of 40: the call returns false and leaves the level alone. The 39 shards stay
    // too, since adding a single one is enough for the next attempt.
    EXPECT_FALSE(controller.TryLevelUpLevelUpgrade("Hull1"));
    EXPECT_EQ(upgrades_.at("Hull1")->CurrentLevel().Value(), 0);

    inventory_->Add("shards", BigDouble(1));
    EXPECT_TRUE(controller.TryLevelUpLevelUpgrade("Hull1"));
    EXPECT_EQ(upgrades_.at("Hull1")->CurrentLevel().Value(), 1);
    // Not even one shard can be afforded, so the full 40 were taken.
    EXPECT_FALSE(inventory_->CanAfford("shards", BigDouble(1)));

    // The inventory is empty here, yet the call throws instead of returning false: being at the
    // top level is an error, not a lack of shards.
    EXPECT_EQ(ErrorOf<std::logic_error>([&] { controller.TryLevelUpLevelUpgrade("Hull1"); }),
              "Hull1 already at max level 1");
    EXPECT_EQ(ErrorOf<std::out_of_range>([&] { controller.TryLevelUpLevelUpgrade("Nope"); }),
              "No upgrade found with id: Nope");
}

TEST_F(LevelUpgradeControllersTest, OwnerIsTheListingShipElseTheSanctuaryForItsSelectableUpgrades) {
    LevelUpgradeLevelController controller(inventory_, buildings_, upgrades_);
    EXPECT_EQ(controller.GetBuildingForUpgrade("Hull1"), ship_);
    EXPECT_EQ(controller.GetBuildingForUpgrade("SanctuaryOwn"), sanctuary_);
    EXPECT_EQ(controller.GetBuildingForUpgrade("SanctuaryBoostExtractors"), sanctuary_);
    // "Orphan" exists as an upgrade but no ship lists or offers it, so the lookup fails with its
    // own message. "Nope" below is not an upgrade at all.
    EXPECT_EQ(ErrorOf<std::out_of_range>([&] { controller.GetBuildingForUpgrade("Orphan"); }),
              "No ship found for upgrade and not sanctuary upgrade with id: Orphan");
    EXPECT_THROW(controller.GetBuildingForUpgrade("Nope"), std::out_of_range);
}

TEST_F(LevelUpgradeControllersTest, UnlockableFollowsTheShipsTierFromTheLowestAscensionTier) {
    LevelUpgradeUnlockableProvider provider(buildings_, upgrades_);
    const rx::ReadOnlyProperty<bool>& hull = provider.GetIsUnlockable("Hull1");
    // Repeated requests return the same property object, so a held reference keeps following the
    // ship through the steps below.
    EXPECT_EQ(&provider.GetIsUnlockable("Hull1"), &hull);
    EXPECT_FALSE(hull.Value());  // tier 2

    inventory_->Add("shards", BigDouble(1000));
    ASSERT_TRUE(ship_->TryTierUp());
    EXPECT_TRUE(hull.Value());  // tier 3, the lowest of 5 and 3
    // Prestige resets the tier, so an upgrade that was unlocked locks again.
    ASSERT_EQ(ship_->TryPrestige(), ships::PrestigeResult::Success);
    EXPECT_FALSE(hull.Value());  // back to tier 1

    // Both upgrades have the same ascension tiers and the sanctuary is at tier 0. The selectable
    // one ignores that tier, while the one the sanctuary lists itself waits for it.
    EXPECT_TRUE(provider.GetIsUnlockable("SanctuaryBoostExtractors").Value());  // before the sanctuary is built
    EXPECT_FALSE(provider.GetIsUnlockable("SanctuaryOwn").Value());
    EXPECT_THROW(provider.GetIsUnlockable("Orphan"), std::out_of_range);
    EXPECT_THROW(provider.GetIsUnlockable("Nope"), std::out_of_range);
}

}  // namespace
}  // namespace px::level_upgrades
