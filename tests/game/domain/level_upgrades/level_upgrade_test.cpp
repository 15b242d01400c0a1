/*
 * Checks how level upgrades charge costs, apply stat modifiers and grant items, and how all of
 * that changes when the ship's prestige level moves. The fixture owns the inventory, the two stats
 * and the prestige property, and each upgrade under test is wired to them. An upgrade is
 * constructed, bound to the prestige property and then initialized, and initializing applies a
 * saved level. The tests drive it with LevelUp or a new prestige value, then read the damage stat,
 * the item counts or the costs to see the result.
 */
#include "game/domain/level_upgrades/level_upgrade.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/random/engine_random.h"

namespace px::level_upgrades {
namespace {

using inventory::InventoryItem;
using inventory::StackableInventoryItem;
using processing_pipelines::Mode;
using processing_pipelines::ProcessingPipelineStat;

// The collection takes four lists by position. The integer stacks go second and the BigDouble
// stacks fourth, and the other two stay empty.
inventory::SerializableInventoryItemCollection Items(std::vector<StackableInventoryItem<int32_t>> ints,
                                                     std::vector<StackableInventoryItem<BigDouble>> bigs = {}) {
    return inventory::SerializableInventoryItemCollection({}, std::move(ints), {}, std::move(bigs));
}

// Prestige rows 0..2: shard cost multipliers 0, 1, 5 and value multipliers 0, 1, 3.
const prestige::PrestigeLevelUpgradeConfig kTable{
    "Damage1", {{BigDouble(0), BigDouble(0)}, {BigDouble(1), BigDouble(1)}, {BigDouble(5), BigDouble(3)}}};

// Two levels that add 10 and then 20 to "Damage", costing 100 shards and one gem each.
std::shared_ptr<ProcessingPipelineLevelUpgradeConfig> StatConfig(bool excluded = false) {
    auto config = std::make_shared<ProcessingPipelineLevelUpgradeConfig>();
    config->id = "Damage1";
    config->isExcludedFromPrestige = excluded;
    // The index is the level being bought, so entry 0 is an empty placeholder and
    // GetCostForLevel(1) reads the gem and the 100 shards.
    config->levelUpCosts = {Items({}), Items({{"gems", 1}}, {{"shards", BigDouble(100)}}),
                            Items({}, {{"shards", BigDouble(200)}})};
    // A level's modifiers stand alone and are not added to those of the level below: level 2 gives
    // 20, not 10 + 20.
    config->levels = {{}, {{{"Damage", BigDouble(10), Mode::Add}}}, {{{"Damage", BigDouble(20), Mode::Add}}}};
    return config;
}

class LevelUpgradeTest : public ::testing::Test {
protected:
    px::testing::EngineRandom random_;
    // Binding comes before Initialize, so the saved level is applied with the prestige row already
    // known. The upgrade shares damage_ and effectivity_ with the fixture, and as a local of the
    // test it is destroyed before the prestige property it is bound to.
    std::unique_ptr<ProcessingPipelineLevelUpgrade> StatUpgrade(int32_t savedLevel, bool excluded = false) {
        auto upgrade = std::make_unique<ProcessingPipelineLevelUpgrade>(
            StatConfig(excluded), &kTable, inventory_, StatsById{{"Damage", damage_}}, effectivity_, savedLevel);
        upgrade->BindShipPrestigeLevel(shipPrestige_);
        upgrade->Initialize();
        return upgrade;
    }
    // Starting from zero leaves only what the modifiers contribute.
    BigDouble Damage() { return damage_->Process(BigDouble::Zero()); }

    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<ProcessingPipelineStat<BigDouble>> damage_ = std::make_shared<ProcessingPipelineStat<BigDouble>>();
    std::shared_ptr<ProcessingPipelineStat<BigDouble>> effectivity_ =
        std::make_shared<ProcessingPipelineStat<BigDouble>>();
    // Prestige starts at 1, where both multipliers are 1, so the configured numbers show through
    // unchanged until a test moves it.
    rx::Property<int32_t> shipPrestige_{1};
};

TEST_F(LevelUpgradeTest, ShardCostsFollowThePrestigeRowFromTheFirstPrestigeOn) {
    auto upgrade = StatUpgrade(0);
    auto excluded = StatUpgrade(0, true);
    const std::vector<InventoryItem> base{StackableInventoryItem<int32_t>("gems", 1),
                                          StackableInventoryItem<BigDouble>("shards", BigDouble(100))};
    const std::vector<InventoryItem> scaled{StackableInventoryItem<int32_t>("gems", 1),
                                            StackableInventoryItem<BigDouble>("shards", BigDouble(500))};
    // Copying the span gives the comparison a vector of its own, which stays valid after the
    // prestige level changes.
    auto cost = [](ILevelUpgrade& u) {
        auto span = u.GetCostForLevel(1);
        return std::vector<InventoryItem>(span.begin(), span.end());
    };
    EXPECT_EQ(cost(*upgrade), base);
    // Row 2 multiplies shards by 5, so 100 becomes 500. The integer gem cost stays at 1.
    shipPrestige_.Set(2);
    EXPECT_EQ(cost(*upgrade), scaled);
    EXPECT_EQ(cost(*excluded), base);
    // The costs cover levels 0 to 2, so 3 is the first level past the end.
    EXPECT_THROW(upgrade->GetCostForLevel(3), std::out_of_range);
}

TEST_F(LevelUpgradeTest, SavedLevelIsClampedAndAppliedAtInitialize) {
    auto upgrade = StatUpgrade(7);
    // A saved 7 is cut to the top level, 2, whose modifier of 20 is in effect without a LevelUp.
    EXPECT_EQ(upgrade->CurrentLevel().Value(), 2);
    EXPECT_TRUE(upgrade->IsUnlocked().Value());
    EXPECT_EQ(Damage(), BigDouble(20));
}

TEST_F(LevelUpgradeTest, StatUpgradeReplacesItsModifiersAndCarriesTheTopLevelOverAPrestige) {
    auto upgrade = StatUpgrade(0);
    EXPECT_EQ(Damage(), BigDouble(0));
    upgrade->LevelUp();
    EXPECT_EQ(Damage(), BigDouble(10));
    upgrade->LevelUp();
    EXPECT_EQ(Damage(), BigDouble(20));

    // The prestige resets the level to 0, yet the old top level keeps counting at the row it was
    // earned in: 20 times 1.
    shipPrestige_.Set(2);
    EXPECT_EQ(upgrade->CurrentLevel().Value(), 0);
    EXPECT_EQ(Damage(), BigDouble(20));  // level 2 at prestige row 1's multiplier
    // The carried 20 gives way to the new level's own modifier, 10 times row 2's value multiplier
    // of 3.
    upgrade->LevelUp();
    EXPECT_EQ(Damage(), BigDouble(30));  // level 1 at prestige row 2's multiplier

    // Effectivity scales the modifier that is already applied, so 30 doubles to 60 with no further
    // LevelUp.
    auto boost = effectivity_->Multiply(BigDouble(2));
    EXPECT_EQ(Damage(), BigDouble(60));
    boost.Dispose();
    upgrade->Dispose();
}

TEST_F(LevelUpgradeTest, ExcludedUpgradeKeepsItsLevelAndIgnoresMultipliers) {
    auto upgrade = StatUpgrade(1, true);
    // An upgrade that followed prestige would drop to level 0 here. The excluded one keeps level 1
    // and its unscaled 10.
    shipPrestige_.Set(2);
    EXPECT_EQ(upgrade->CurrentLevel().Value(), 1);
    EXPECT_EQ(Damage(), BigDouble(10));
}

TEST_F(LevelUpgradeTest, LevelConfigOutsideTheLevelsNamesTheRange) {
    auto upgrade = StatUpgrade(0);
    try {
        upgrade->GetLevelConfig(3);
        // Reached only if the call returns normally, since otherwise the test would pass without
        // having checked a message.
        FAIL() << "expected an out-of-range error";
    } catch (const std::out_of_range& error) {
        // Compares the text, where EXPECT_EQ on two C strings would compare pointers.
        EXPECT_STREQ(error.what(), "Damage1 Level must be between 0 and 2, but was 3.");
    }
}

TEST_F(LevelUpgradeTest, ItemUpgradeGrantsEachLevelOnceAndAgainAfterAPrestige) {
    auto config = std::make_shared<AwardItemLevelUpgradeConfig>();
    config->id = "Crew1";
    // Four empty costs, one for each of levels 0 to 3. The constructor insists that both lists
    // have the same length.
    config->levelUpCosts.resize(4);
    config->levels = {{}};
    for (int32_t level = 1; level <= 3; ++level) {
        config->levels.push_back({Items({{"researchers", level}})});
    }
    AwardItemLevelUpgrade upgrade(config, &kTable, inventory_, 2);
    upgrade.BindShipPrestigeLevel(shipPrestige_);
    upgrade.Initialize();
    // An item with no stack in the inventory counts as 0.
    auto held = [&] {
        return inventory_->GetStackableItem<int32_t>("researchers")
            .value_or(StackableInventoryItem<int32_t>("researchers", 0))
            .Amount();
    };
    EXPECT_EQ(held(), 0);  // saved levels are not granted again
    upgrade.LevelUp();
    EXPECT_EQ(held(), 3);
    // The level falls back to 0, so the next LevelUp grants level 1 again: 3 + 1 = 4. Row 2's
    // value multiplier of 3 does not scale the grant.
    shipPrestige_.Set(2);
    upgrade.LevelUp();
    EXPECT_EQ(held(), 4);

    // Three levels now face four costs, a mismatch that the constructor rejects.
    config->levels.pop_back();
    EXPECT_THROW(AwardItemLevelUpgrade(config, &kTable, inventory_, 0), std::invalid_argument);
}

}  // namespace
}  // namespace px::level_upgrades
