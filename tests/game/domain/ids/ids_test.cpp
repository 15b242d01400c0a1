/*
 * Checks the lookup functions behind the game's string ids: building and parsing them, deciding
 * membership, and mapping them to indexes, sort orders or positions. The tests call static
 * functions and constants directly and share no fixture. Most of them pair an accepted value with
 * a near miss, because refused input has to show up as false or as a particular exception type.
 * The last test covers the list that strings several of these id families together in a fixed
 * order.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/ids/attacker_ids.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/ids/migration.h"
#include "game/domain/ids/player_items.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/ids/rarity_ids.h"
#include "game/domain/ids/world_positions.h"

namespace px::ids {
namespace {

TEST(ItemIdsTest, HeroShardIdsRoundTripAndOthersAreRefused) {
    EXPECT_EQ(ItemIds::Heroes::GetShardId("abc"), "hero-shard-abc");
    EXPECT_EQ(ItemIds::Heroes::GetHeroIdFromHeroShard("hero-shard-abc"), "abc");
    // The bare prefix counts as a hero shard, so the check asks for no hero name after it.
    EXPECT_TRUE(ItemIds::Heroes::GetIsHeroShard("hero-shard-"));
    // Written as try and catch because the message text is checked too, which EXPECT_THROW cannot
    // do.
    try {
        (void)ItemIds::Heroes::GetHeroIdFromHeroShard("hero-xp");
        FAIL() << "hero-xp is no hero shard";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Item ID 'hero-xp' is not a valid hero shard ID.");
    }
}

// The number after the prefix is bounded: 0 and 15 are the ends of the range and 16 is already
// refused, so a prefix match alone is not enough.
TEST(ItemIdsTest, CraftingItemsAreTheSixteenAndTheRandomOne) {
    EXPECT_TRUE(ItemIds::Equipment::GetIsCraftingItem("equipment-crafting-item-0"));
    EXPECT_TRUE(ItemIds::Equipment::GetIsCraftingItem("equipment-crafting-item-15"));
    EXPECT_TRUE(ItemIds::Equipment::GetIsCraftingItem("random-crafting-item"));
    EXPECT_FALSE(ItemIds::Equipment::GetIsCraftingItem("equipment-crafting-item-16"));
}

TEST(BuildingIdsTest, WorldPositionIndexPerLayer) {
    EXPECT_EQ(BuildingIds::GetWorldPositionIndex("DroneHubBuilding", 0), 4);
    EXPECT_EQ(BuildingIds::GetWorldPositionIndex("Mothership", 0), 2);
    EXPECT_EQ(BuildingIds::GetWorldPositionIndex("KineticStrikerBuilding", 1), 2);
    // A building known on layer 0 still throws on a layer where it has no position; there is no
    // fallback to index 0 or -1.
    EXPECT_THROW(BuildingIds::GetWorldPositionIndex("Mothership", 1), std::out_of_range);
    EXPECT_THROW(BuildingIds::GetWorldPositionIndex("Mothership", 2), std::out_of_range);
}

TEST(AttackerIdsTest, AttackingShipsDamageUnderTheirIds) {
    EXPECT_EQ(AttackerIds::All.size(), 10u);
    EXPECT_TRUE(AttackerIds::Contains("LaserBuilding"));
    EXPECT_FALSE(AttackerIds::Contains("Mothership"));
}

TEST(RarityIdsTest, CommandersSortBeforeManagers) {
    EXPECT_EQ(HeroRarityIds::GetSortOrderFromRarity("commander"), 0);
    EXPECT_EQ(HeroRarityIds::GetSortOrderFromRarity("manager"), 1);
    EXPECT_THROW(HeroRarityIds::GetSortOrderFromRarity("captain"), std::out_of_range);
}

TEST(ProcessingPipelineIdsTest, ComposedIds) {
    // The building id comes first here, while the income id below ends with its source. The damage
    // estimate looks up its stats under strings such as this one.
    EXPECT_EQ(ProcessingPipelineIds::GetAttackBuildingDamagePerAttackId("LaserBuilding"),
              "LaserBuilding-DamagePerAttack");
    EXPECT_EQ(ProcessingPipelineIds::GetIncomeFrequencyFromIncomeSourceId("LemonadeStand"),
              "IncomeFrequency-LemonadeStand");
    EXPECT_EQ(ProcessingPipelineIds::GetLevelUpgradeEffectivityFromLevelUpgradeId("u1"), "u1-effectivity");
}

TEST(WorldPositionsTest, FixedPointsAndOffsetsByIndex) {
    EXPECT_EQ(WorldPositions::RocketHubPosition, Vec2(-3.5f, -4.75f));
    EXPECT_EQ(WorldPositions::DroneHubPosition, Vec2(9, -4.75f));
    // The coordinates compared here are exact in binary, -4.75 + 0.1875 = -4.5625, so plain
    // equality holds without a tolerance.
    EXPECT_EQ(WorldPositions::DroneHubPosition + WorldPositions::DroneHubDroneOffset, Vec2(9, -4.5625f));
    EXPECT_EQ(WorldPositions::GetSolarMirrorMirrorOffset(4), Vec2(-0.03125f, -0.5f));
    EXPECT_EQ(WorldPositions::GetSolarMirrorMirrorOffset(8), Vec2(0.5625f, -1.0625f));
    EXPECT_EQ(WorldPositions::GetKineticStrikerRodOffset(0), Vec2(-0.313f, -1.119f));
    EXPECT_THROW(WorldPositions::GetKineticStrikerRodOffset(5), std::out_of_range);
    EXPECT_THROW(WorldPositions::GetSolarMirrorMirrorOffset(-1), std::out_of_range);
}

TEST(MigrationTest, VersionComparison) {
    struct Case {
        const char* a;
        const char* b;
        bool greater;
    };
    // Parts compare as numbers, so 10 beats 9. When the shared parts are equal the longer version
    // wins: "1.2.0" is greater than "1.2", but not the reverse. With "test" on either side the
    // answer is false, even for 2.0 against 1.0.
    for (const Case& c : {Case{"1.2.10", "1.2.9", true}, Case{"1.2", "1.2.0", false}, Case{"1.2.0", "1.2", true},
                          Case{"1.3", "1.2.9", true}, Case{"1.2.9", "1.3", false}, Case{"1.2", "1.2", false},
                          Case{"2.0-test", "1.0", false}, Case{"2.0", "test", false}}) {
        EXPECT_EQ(Migration::IsVersionAGreaterThanB(c.a, c.b), c.greater) << c.a << " against " << c.b;
    }
    EXPECT_THROW(Migration::IsVersionAGreaterThanB("1.x", "1.0"), std::invalid_argument);
}

}  // namespace
}  // namespace px::ids

TEST(PlayerItemListTest, FixedItemsThenHeroShardsThenCraftingItems) {
    const std::vector<std::string> heroes = {"Vesna", "Oru"};
    const std::vector<px::ids::PlayerItem> items = px::ids::PlayerItemList(heroes);
    // ASSERT ends the test on a wrong size, since the indexed reads below would run past a shorter
    // list. Indexes 0 to 29 are the fixed items, 30 and 31 the heroes in the order given, and 32
    // to 47 the crafting items.
    ASSERT_EQ(items.size(), 30u + 2u + 16u);
    EXPECT_EQ(items.front(), (px::ids::PlayerItem{"hard-currency", px::ids::PlayerItemAmount::Int}));
    EXPECT_EQ(items[2], (px::ids::PlayerItem{"shards", px::ids::PlayerItemAmount::BigDouble}));
    EXPECT_EQ(items[29].id, "rocket-xp");
    EXPECT_EQ(items[30].id, "hero-shard-Vesna");
    EXPECT_EQ(items[31].id, "hero-shard-Oru");
    EXPECT_EQ(items[32].id, "equipment-crafting-item-0");
    EXPECT_EQ(items.back().id, "equipment-crafting-item-15");
    ASSERT_NE(px::ids::FindPlayerItem(items, "energy"), nullptr);
    EXPECT_EQ(px::ids::FindPlayerItem(items, "energy")->amount, px::ids::PlayerItemAmount::BigDouble);
    // The random item passes GetIsCraftingItem but has no entry in the list, so the lookup gives
    // null.
    EXPECT_EQ(px::ids::FindPlayerItem(items, "random-crafting-item"), nullptr);
}
