/*
 * Imports ship configs from a sheet held in memory and checks the parsed fields, the list rules
 * and the errors. Each test sets the id before calling Import, because the id picks the group of
 * rows to read. Columns common to the ships are read along with those of the config's own kind.
 * The failure tests alter a copy of the sheet, so the shared text stays the same for the others.
 */
#include "game/domain/ships/building_config.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/sheets/sheet_error.h"

namespace px::ships {
namespace {

using UnitBonusType = AttackBuildingConfig::UnitBonusType;

// A row with an empty Id continues the group above it, which is how LaserBuilding gets three
// tier-up costs. Lists within one cell are split at the bar.
constexpr std::string_view kSheet =
    "Id,DisplayName,SelectionLayer,ShardUnlockCost,LevelUpgradeIds,TierUpShardCosts,"
    "AttackBuilding.AttackDuration,AttackBuilding.CooldownDuration,AttackBuilding.AttacksPerAttackDuration,"
    "AttackBuilding.DamagePerAttackDuration,AttackBuilding.AttackType,AttackBuilding.AttackTravelSpeed,AttackBuilding."
    "UnitInventoryItemId,"
    "AttackBuilding.UnitAdditiveBonus,AttackBuilding.UnitAdditiveBonusType,RocketHubBuilding.DamagePerTick,"
    "RocketHubBuilding.TicksPerSecond,RocketHubBuilding.AttackTravelSpeed,"
    "RocketHubBuilding.EngineerDamageAdditiveBonus,SanctuaryUpgradeIds\n"
    "LaserBuilding,Laser,1,2e3,LaserA|LaserB||LaserD,100,2,3,4,10,Laser,6,laser-tech,1.5,,,,,,\n"
    ",,,,,250,,,,,,,,,,,,,,\n"
    ",,,,,600,,,,,,,,,,,,,,\n"
    "RocketHubBuilding,Rockets,0,10,,5,,,,,,,,,,7,2,3.5,0.25,\n"
    "SanctuaryBuilding,Sanctuary,0,1,,5,,,,,,,,,,,,,,SanctuaryBoostExtractors|SanctuaryX\n"
    "SolarMirrorBuilding,Mirror,1,1,,5,1,1,1,1,Explosion,1,,0,BaseDamage,,,,,\n";

sheets::Table Sheet(std::string_view text = kSheet) {
    return sheets::ReadSheetFile("ships.csv", text);
}

TEST(BuildingConfigTest, ReadsTheCommonPartAndTheAttackShip) {
    AttackBuildingConfig config;
    config.id = "LaserBuilding";
    config.Import(Sheet());

    EXPECT_EQ(config.displayName, "Laser");
    EXPECT_EQ(config.selectionLayer, 1);
    EXPECT_EQ(config.shardUnlockCost, (inventory::StackableInventoryItem<BigDouble>("shards", BigDouble(2000))));
    // The empty part between two bars is kept as an entry, so the ids after it keep their
    // positions.
    EXPECT_EQ(config.levelUpgradeIds, (std::vector<std::string>{"LaserA", "LaserB", "", "LaserD"}));
    // A zero cost is put in front of the three from the sheet, so that the index equals the tier:
    // entry 3 is 600, and the top tier is 4 - 1 = 3.
    ASSERT_EQ(config.tierUpShardCosts.size(), 4u);
    EXPECT_EQ(config.tierUpShardCosts[0].Amount(), BigDouble(0));
    EXPECT_EQ(config.tierUpShardCosts[3].Amount(), BigDouble(600));
    EXPECT_EQ(config.tierUpShardCosts[3].Id(), "shards");
    EXPECT_EQ(config.MaxTier(), 3);

    EXPECT_EQ(config.attackDuration, 2);
    EXPECT_EQ(config.cooldownDuration, 3);
    EXPECT_EQ(config.attacksPerAttackDuration, 4);
    EXPECT_EQ(config.DamagePerAttack(), BigDouble(2.5));
    EXPECT_EQ(config.attackType, attacks::AttackType::Laser);
    EXPECT_EQ(config.unitInventoryItemId, "laser-tech");
    EXPECT_EQ(config.unitAdditiveBonus, BigDouble(1.5));
    EXPECT_EQ(config.unitAdditiveBonusType, UnitBonusType::None);  // an empty cell
}

TEST(BuildingConfigTest, ReadsEachKindsOwnColumns) {
    RocketHubBuildingConfig rockets;
    rockets.id = "RocketHubBuilding";
    rockets.Import(Sheet());
    EXPECT_EQ(rockets.damagePerTick, BigDouble(7));
    EXPECT_EQ(rockets.ticksPerSecond, 2);
    EXPECT_EQ(rockets.engineerDamageAdditiveBonus, 0.25f);
    // An empty cell gives a list with one empty string, not an empty list.
    EXPECT_EQ(rockets.levelUpgradeIds, std::vector<std::string>{""});

    SanctuaryBuildingConfig sanctuary;
    sanctuary.id = "SanctuaryBuilding";
    sanctuary.Import(Sheet());
    EXPECT_EQ(sanctuary.sanctuaryUpgradeIds, (std::vector<std::string>{"SanctuaryBoostExtractors", "SanctuaryX"}));

    AttackBuildingConfig mirror;
    mirror.id = "SolarMirrorBuilding";
    mirror.Import(Sheet());
    EXPECT_EQ(mirror.unitAdditiveBonusType, UnitBonusType::BaseDamage);
    EXPECT_EQ(mirror.attackType, attacks::AttackType::Explosion);
}

TEST(BuildingConfigTest, ReimportReplacesListsAndAMissingGroupChangesNothing) {
    AttackBuildingConfig config;
    config.id = "LaserBuilding";
    config.Import(Sheet());
    // If the second import appended to the lists, both would end up with more than four entries.
    config.Import(Sheet());
    EXPECT_EQ(config.tierUpShardCosts.size(), 4u);
    EXPECT_EQ(config.levelUpgradeIds.size(), 4u);

    MissionControlConfig absent;
    // No row has this id, so Import leaves the preset name alone and does not throw.
    absent.id = "Mothership";
    absent.displayName = "kept";
    absent.Import(Sheet());
    EXPECT_EQ(absent.displayName, "kept");
}

TEST(BuildingConfigTest, UnknownBonusTypeAndBadNumbersFailTheImport) {
    for (auto [known, unknown] : {std::pair{"BaseDamage", "Everything"}, std::pair{"Explosion", "Boom"}}) {
        std::string text(kSheet);
        // Both words occur once in the sheet, in the SolarMirrorBuilding row, so the replacement
        // hits the config under test.
        text.replace(text.find(known), std::string_view(known).size(), unknown);
        AttackBuildingConfig mirror;
        mirror.id = "SolarMirrorBuilding";
        EXPECT_THROW(mirror.Import(Sheet(text)), sheets::SheetError) << unknown;
    }

    std::string badCost(kSheet);
    // The 5 characters replaced include both commas, which keeps the number of columns intact.
    badCost.replace(badCost.find(",250,"), 5, ",lots,");
    AttackBuildingConfig laser;
    laser.id = "LaserBuilding";
    // Caught by hand so that the position in the error can be checked; FAIL ends the test if
    // nothing is thrown.
    try {
        laser.Import(Sheet(badCost));
        FAIL() << "expected a sheet error";
    } catch (const sheets::SheetError& error) {
        EXPECT_EQ(error.Column(), "tierupshardcosts");
        // Rows count from 1 and include the header: header 1, LaserBuilding 2, its 250 row 3. The
        // column name is reported in lower case.
        EXPECT_EQ(error.Row(), 3);
    }
}

}  // namespace
}  // namespace px::ships
