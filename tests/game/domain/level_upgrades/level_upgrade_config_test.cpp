/*
 * Imports level upgrade configs from a small CSV sheet held in memory and checks the fields, the
 * prices and the content of each level. A config picks its rows by the id set before Import, so
 * both upgrade kinds read from the same sheet. Faulty cells must surface as a SheetError that
 * names file and column.
 */
#include "game/domain/level_upgrades/level_upgrade_config.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/sheets/sheet_error.h"

namespace px::level_upgrades {
namespace {

using processing_pipelines::Mode;

// A row with an empty Id continues the upgrade above it. If its Level is empty too, it adds
// another modifier to the current level: "Speed" joins "Damage" on level 1 of Damage1. Numbers may
// be in exponent form, so 1e3 is 1000 and 2e1 is 20.
constexpr std::string_view kSheet =
    "Id,DisplayName,Description,AscensionTier,SortOrder,IsAutoBuyAvailable,UpgradeButtonFormat,"
    "IsExcludedFromPrestige,LevelUpCost.bignumber,Level,Modifier.Id,Modifier.Value,Modifier.Mode,AwardItems.int\n"
    "Damage1,Damage,More damage,5|3,2,true,+{0},false,shards:100,1,Damage,10,Add,\n"
    ",,,,,,,,,,Speed,1.5,Multiply,\n"
    ",,,,,,,,shards:1e3,2,Damage,2e1,Add,\n"
    "Crew1,Crew,,1,0,false,{0},true,shards:5,1,,,,researchers:1\n"
    ",,,,,,,,shards:6,2,,,,researchers:2\n";

sheets::Table Sheet(std::string_view text = kSheet) {
    return sheets::ReadSheetFile("upgrades.csv", text);
}

TEST(LevelUpgradeConfigTest, StatUpgradeReadsItsPricesAndTheModifiersOfEachLevel) {
    ProcessingPipelineLevelUpgradeConfig config;
    config.id = "Damage1";
    config.Import(Sheet());
    // Appending instead of replacing would double the lists and break the size checks below.
    config.Import(Sheet());  // a second import replaces

    EXPECT_EQ(config.displayName, "Damage");
    EXPECT_EQ(config.ascensionTiers, (std::vector<int32_t>{5, 3}));
    EXPECT_EQ(config.sortOrder, 2);
    EXPECT_TRUE(config.isAutoBuyAvailable);
    EXPECT_FALSE(config.isExcludedFromPrestige);
    EXPECT_EQ(config.upgradeButtonFormat, "+{0}");
    ASSERT_EQ(config.levelUpCosts.size(), 3u);  // the empty entry, then one per row with a price
    EXPECT_TRUE(config.levelUpCosts[0].Items().empty());
    EXPECT_EQ(config.levelUpCosts[2].BigNumberItems()[0].Amount(), BigDouble(1000));
    // Entry 0 stands for the level before any purchase, so three cost entries make a highest level
    // of 2.
    EXPECT_EQ(config.MaxLevel(), 2);

    ASSERT_EQ(config.levels.size(), 3u);
    EXPECT_TRUE(config.levels[0].modifiers.empty());
    EXPECT_EQ(config.levels[1].modifiers,
              (std::vector<Modifier>{{"Damage", BigDouble(10), Mode::Add}, {"Speed", BigDouble(1.5), Mode::Multiply}}));
    EXPECT_EQ(config.levels[2].modifiers, (std::vector<Modifier>{{"Damage", BigDouble(20), Mode::Add}}));
}

TEST(LevelUpgradeConfigTest, ItemUpgradeReadsTheAwardOfEachLevel) {
    AwardItemLevelUpgradeConfig config;
    config.id = "Crew1";
    config.Import(Sheet());
    EXPECT_TRUE(config.isExcludedFromPrestige);
    ASSERT_EQ(config.levels.size(), 3u);
    EXPECT_TRUE(config.levels[0].itemsToAward.Items().empty());
    EXPECT_EQ(config.levels[2].itemsToAward.IntItems()[0].Amount(), 2);
}

TEST(LevelUpgradeConfigTest, BadCellsNameTheirPlace) {
    for (auto [good, bad, column] :
         {std::tuple{"5|3", "5|x", "ascensiontier"}, std::tuple{",Multiply,", ",Times,", "modifier.mode"},
          std::tuple{"shards:1e3", "shards:lots", "levelupcost"}}) {
        std::string text(kSheet);
        // Replaces the first match only, so each good text must occur first in the cell that is
        // meant to break.
        text.replace(text.find(good), std::string_view(good).size(), bad);
        ProcessingPipelineLevelUpgradeConfig config;
        config.id = "Damage1";
        try {
            config.Import(Sheet(text));
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << bad;
        } catch (const sheets::SheetError& error) {
            // The column is reported in lower case and without its type suffix:
            // "LevelUpCost.bignumber" becomes "levelupcost".
            EXPECT_EQ(error.Column(), column) << bad;
            EXPECT_EQ(error.File(), "upgrades.csv");
        }
    }
}

}  // namespace
}  // namespace px::level_upgrades
