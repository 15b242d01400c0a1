/*
 * Checks how the equipment and set sheets are read from CSV text into configs. An item's first row
 * carries its own columns and its first level; a following row with a blank Id adds a level if its
 * Level cell is filled, or else a modifier to the current level. Sets take one row each, and the
 * first row also gives the reward for all sets.
 */
#include <gtest/gtest.h>

#include "common/sheets/sheet_error.h"
#include "game/domain/equipment/equipment_config.h"
#include "game/domain/equipment/equipment_set_config.h"

namespace px::equipment {
namespace {

using processing_pipelines::Mode;

// The Speed row has no Level, so it joins level 1 of gauntlet, while the row after it opens level
// 2. The bar separates cost items: level 2 costs 9 of item 0 and 1 of item 4.
constexpr const char* ItemsSheet =
    "Id,DisplayName,SetId,SortIndex,UnlockedIcon,LockedIcon,PrimaryPresentationColor,Level,LevelUpCost.int,"
    "Modifier.Id,Modifier.DisplayName,Modifier.Value,Modifier.Mode\n"
    "gauntlet,Gauntlet,strike,1,on,off,#FF8000,1,equipment-crafting-item-0:5,Damage,Damage,0.05,AddToMultiplier\n"
    ",,,,,,,,,Speed,Speed,2,Add\n"
    ",,,,,,,2,equipment-crafting-item-0:9|equipment-crafting-item-4:1,Damage,Damage,0.08,AddToMultiplier\n"
    "visor,Visor,strike,0,on,off,#00FF00,1,equipment-crafting-item-1:1,Crit,Crit,1.1,Multiply\n";

TEST(EquipmentSheets, ReadEachItemsLevelsAfterTheEmptyLevelZero) {
    const EquipmentConfigCollection items =
        EquipmentConfigCollection::FromSheet(sheets::ReadSheetFile("equipment.csv", ItemsSheet));
    ASSERT_EQ(items.Count(), 2u);
    // Items keep the order of the sheet: gauntlet comes first although its SortIndex is 1 and
    // visor's is 0.
    const EquipmentConfig& gauntlet = items[0];
    EXPECT_EQ(gauntlet.setId, "strike");
    EXPECT_EQ(gauntlet.sortIndex, 1);
    EXPECT_EQ(gauntlet.primaryPresentationColor, *Color::Parse("#FF8000"));
    ASSERT_EQ(gauntlet.MaxLevel(), 2);
    // Level 0 has no row in the sheet; the reader puts in an empty one so that the index equals
    // the level number.
    EXPECT_EQ(gauntlet.levels[0], EquipmentConfig::Level());
    EXPECT_EQ(gauntlet.levels[1].modifiers, (std::vector<EquipmentConfig::ModifierConfig>{
                                                {"Damage", "Damage", BigDouble(0.05), Mode::AddToMultiplier},
                                                {"Speed", "Speed", BigDouble(2), Mode::Add}}));
    EXPECT_EQ(gauntlet.levels[2].levelUpCost.Items().size(), 2u);
    EXPECT_EQ(items[1].levels[1].modifiers[0].mode, Mode::Multiply);
}

TEST(EquipmentSheets, AColourThatDoesNotReadNamesItsItemAndRow) {
    try {
        // The colour of item a reads well, so the error has to come from b.
        EquipmentConfigCollection::FromSheet(sheets::ReadSheetFile(
            "equipment.csv",
            "Id,DisplayName,SetId,SortIndex,UnlockedIcon,LockedIcon,PrimaryPresentationColor,Level\n"
            "a,A,s,0,on,off,#FF0000,1\n"
            "b,B,s,1,on,off,orange,1\n"));
        FAIL();
    } catch (const sheets::SheetError& error) {
        EXPECT_EQ(error.Problem(), "Faile to parse primary color for equipment config b");
        // The header counts as row 1, so a is on row 2 and b on row 3.
        EXPECT_EQ(error.Row(), 3);
        EXPECT_EQ(error.File(), "equipment.csv");
    }
}

TEST(EquipmentSheets, SetsInSheetOrderWithTheAllSetsRewardFromTheFirstRow) {
    const EquipmentSetConfigCollection sets = EquipmentSetConfigCollection::FromSheet(
        sheets::ReadSheetFile("equipment_sets.csv",
                              "Id,DisplayName,SortIndex,Icon,SetUnlockReward.int,AllSetCompletionReward.int\n"
                              "strike,Strike,1,icon,hard-currency:5,hard-currency:50\n"
                              "guard,Guard,0,icon,hero-xp:10,\n"));
    ASSERT_EQ(sets.Count(), 2u);
    // Sheet order again, not sort order: strike has SortIndex 1 and still comes before guard with
    // 0.
    EXPECT_EQ(sets[0].id, "strike");
    EXPECT_EQ(sets[1].sortIndex, 0);
    EXPECT_EQ(sets[1].setUnlockReward.IntItems()[0].Id(), "hero-xp");
    // The second row leaves this column empty, which neither clears the reward nor adds to it.
    ASSERT_EQ(sets.allSetCompletionReward.IntItems().size(), 1u);
    EXPECT_EQ(sets.allSetCompletionReward.IntItems()[0].Amount(), 50);
}

}  // namespace
}  // namespace px::equipment
