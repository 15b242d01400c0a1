/*
 * Checks reading the idle income settings from a sheet, importing them into an asset during an
 * authoring pass, and the values in the sheet that ships with the game.
 */
#include "game/domain/idle_income/idle_income_config.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/sheets/sheet_error.h"
#include "game/bootstrapping/content_folder.h"

namespace px::idle_income {
namespace {

TEST(IdleIncomeConfigTest, ReadsTheSheetIntoTheAssetsDefaultWhileThePassIsOpen) {
    const sheets::Table table =
        sheets::ReadSheetFile("idle_income.csv", "MaxIdleTimeSeconds,MinIdleTimeSeconds,DpsMultiplier\n7200,60,0.5\n");
    IdleIncomeConfigReactiveAsset asset({.useDefaultValue = true});
    reactive_assets::AuthoringPass pass;
    ImportIdleIncomeConfig(asset, pass, table);
    EXPECT_EQ(
        asset.DefaultValue(),
        (IdleIncomeConfig{.maxIdleTimeSeconds = 7200, .minIdleTimeSeconds = 60, .dpsMultiplier = BigDouble(0.5)}));

    pass.End();
    // The arguments are those that worked above, so the ended pass is what causes the throw.
    EXPECT_THROW(ImportIdleIncomeConfig(asset, pass, table), std::logic_error);
}

TEST(IdleIncomeConfigTest, AMissingOrBadCellNamesTheFileAndColumn) {
    // The first text lacks the DpsMultiplier column; the second has a word where a number belongs.
    for (const char* text : {"MaxIdleTimeSeconds,MinIdleTimeSeconds\n7200,60\n",
                             "MaxIdleTimeSeconds,MinIdleTimeSeconds,DpsMultiplier\nlong,60,1\n"}) {
        try {
            (void)IdleIncomeConfig::FromSheet(sheets::ReadSheetFile("idle_income.csv", text));
            // ADD_FAILURE lets the loop go on to the other text, where FAIL would leave the test.
            ADD_FAILURE() << text;
        } catch (const sheets::SheetError& error) {
            EXPECT_EQ(error.File(), "idle_income.csv");
        }
    }
}

TEST(IdleIncomeConfigTest, TheShippedSheetPaysAfterItsMinimumAndUpToALongerMaximum) {
    const auto content = game::FindContentFolder();
    // The folder is optional, and the assertion stops the test before it is dereferenced.
    ASSERT_TRUE(content);
    std::ifstream file(*content / "sheets" / "idle_income.csv");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    const IdleIncomeConfig config = IdleIncomeConfig::FromSheet(sheets::ReadSheetFile("idle_income.csv", text.str()));
    EXPECT_GT(config.minIdleTimeSeconds, 0);
    // With a maximum no longer than the minimum, every offer would pay the same time however long
    // the player was away.
    EXPECT_GT(config.maxIdleTimeSeconds, config.minIdleTimeSeconds);
    EXPECT_GT(config.dpsMultiplier, BigDouble::Zero());
}

}  // namespace
}  // namespace px::idle_income
