/*
 * Reads prestige tables from a sheet and checks how they are split, indexed and reported when a
 * cell is bad. The list of ship ids decides whether a table becomes a building or an upgrade, and
 * a default row is put before the rows read, so that a level is also its index.
 */
#include "game/domain/prestige/prestige_config.h"

#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "common/sheets/sheet_error.h"

namespace px::prestige {
namespace {

// The second id has no rows in the sheet below, which lets a test look up a ship without a table.
constexpr std::array<std::string_view, 2> kShipIds = {"RocketHubBuilding", "Mothership"};

// A blank Id continues the table above. The upgrade rows carry a 9 in the ship column, which must
// not show up anywhere in the result.
constexpr std::string_view kSheet =
    "Id,PrestigeLevel,ShardCostMultiplier,BuildingDamageMultiplier,LevelUpgradeValueMultiplier\n"
    "RocketHubBuilding,1,1,1,\n"
    ",2,10,2,\n"
    ",3,1e3,4,\n"
    "RocketDamage1,1,1,9,1\n"
    ",2,5,9,1.5\n";

TEST(PrestigeConfigTest, SplitsShipAndUpgradeTablesAndPrependsTheDefaultRow) {
    const PrestigeConfig config = PrestigeConfig::FromSheet(sheets::ReadSheetFile("prestige.csv", kSheet), kShipIds);

    const PrestigeBuildingConfig* ship = config.FindBuilding("RocketHubBuilding");
    ASSERT_NE(ship, nullptr);
    // Three rows read plus the default one, so level 2 is found at index 2, with cost 10 and
    // damage 2.
    ASSERT_EQ(ship->levelConfigs.size(), 4u);
    EXPECT_EQ(ship->MaxPrestigeLevel(), 3);
    EXPECT_EQ(ship->levelConfigs[0], (PrestigeBuildingLevelConfig{BigDouble(0), BigDouble(0)}));
    EXPECT_EQ(ship->levelConfigs[2], (PrestigeBuildingLevelConfig{BigDouble(10), BigDouble(2)}));
    EXPECT_EQ(ship->levelConfigs[3].shardCostMultiplier, BigDouble(1000));

    // Not a ship id: an upgrade table, whatever ship columns its rows carry.
    EXPECT_EQ(config.FindBuilding("RocketDamage1"), nullptr);
    const PrestigeLevelUpgradeConfig* upgrade = config.FindLevelUpgrade("RocketDamage1");
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->MaxPrestigeLevel(), 2);
    EXPECT_EQ(upgrade->levelConfigs[0], (PrestigeLevelUpgradeLevelConfig{BigDouble(0), BigDouble(0)}));
    EXPECT_EQ(upgrade->levelConfigs[2], (PrestigeLevelUpgradeLevelConfig{BigDouble(5), BigDouble(1.5)}));
    EXPECT_EQ(config.FindLevelUpgrade("Mothership"), nullptr);
}

TEST(PrestigeConfigTest, LaterTableWithTheSameIdWins) {
    const PrestigeConfig config(
        {{"Mothership", {{}, {BigDouble(1), BigDouble(1)}}}, {"Mothership", {{}, {BigDouble(2), BigDouble(3)}}}}, {});
    EXPECT_EQ(config.BuildingPrestigeConfigs().size(), 1u);
    // Index 1 is the first level after the default row; the 3 comes from the second table.
    EXPECT_EQ(config.FindBuilding("Mothership")->levelConfigs[1].damageMultiplier, BigDouble(3));
}

TEST(PrestigeConfigTest, UnreadableMultiplierNamesTheCell) {
    try {
        PrestigeConfig::FromSheet(
            sheets::ReadSheetFile("prestige.csv",
                                  "Id,PrestigeLevel,ShardCostMultiplier,BuildingDamageMultiplier\n"
                                  "Mothership,1,lots,1\n"),
            kShipIds);
        FAIL() << "expected a sheet error";
    } catch (const sheets::SheetError& error) {
        EXPECT_EQ(error.File(), "prestige.csv");
        EXPECT_EQ(error.Column(), "shardcostmultiplier");
        // The header counts as row 1, so the first data row is 2. The column is named in lower
        // case, unlike in the sheet's header.
        EXPECT_EQ(error.Row(), 2);
    }
}

}  // namespace
}  // namespace px::prestige
