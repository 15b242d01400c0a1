/*
 * Checks how talents and talent trees are read from CSV sheets into typed configurations. In both
 * sheets a row with an empty first cell continues the entry above it, which is how one talent gets
 * several modifiers and one tab several clusters. The tests parse small inline sheets and compare
 * the resulting fields, then feed in bad cells and check that the error gives the place. Row
 * numbers in errors start at 1 with the header.
 */
#include "game/domain/talents/talent_configs.h"

#include <gtest/gtest.h>

#include "common/sheets/sheet_error.h"
#include "game/domain/talents/tab_talent_collection_config.h"

namespace px::talents {
namespace {

using processing_pipelines::Mode;

// Strike spans three rows: its own, a wholly blank one and one with only modifier cells. The other
// kinds fill different columns and leave the rest empty.
constexpr std::string_view TalentSheet =
    "Id,Kind,DisplayName,Description,Icon,SingularityUnlockCost,Modifier.Id,Modifier.Value,Modifier.Mode,"
    "PipelineId,ValueMultiplierId,Value,Mode,BonusUnits.UnitId,BonusUnits.UnitHiredCountId,"
    "BonusUnits.HireIncrement,BonusUnits.BonusUnitsCount\n"
    "InterestRates1,Empty,Interest,Shards earn,icon-a,1,,,,,,,,,,,\n"
    "Strike,ProcessingPipeline,Strike,More,icon-b,2,Damage,1e3,Multiply,,,,,,,,\n"
    ",,,,,,,,,,,,,,,,\n"
    ",,,,,,Speed,0.5,AddToMultiplier,,,,,,,,\n"
    "Crew,LevelUpgradeEffectivity,Crew,,icon-c,3,,,,Damage,Operators,0.1,AddPostMultiply,,,,\n"
    "Hire,BonusSpaceUnit,Hire,,icon-d,4,,,,,,,,operators,operators-hired-count,3,1\n";

TEST(TalentConfigsTest, ReadsEveryKindInSheetOrder) {
    const auto configs = ReadTalentConfigs(sheets::ReadSheetFile("talents.csv", TalentSheet));
    ASSERT_EQ(configs.size(), 4u);

    // dynamic_cast yields null if the row became another kind, and the ASSERT then ends the test
    // before the pointer is used.
    const auto* empty = dynamic_cast<const EmptyTalentConfig*>(configs[0].get());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->description, "Shards earn");
    EXPECT_EQ(empty->icon, "icon-a");
    EXPECT_EQ(empty->singularityUnlockCost, 1);

    const auto* pipeline = dynamic_cast<const ProcessingPipelineTalentConfig*>(configs[1].get());
    ASSERT_NE(pipeline, nullptr);
    // Two modifiers come from three rows, as the blank row adds none. The cell 1e3 is read as
    // 1000.
    EXPECT_EQ(pipeline->modifiers, (std::vector<ModifierConfig>{{"Damage", BigDouble(1000), Mode::Multiply},
                                                                {"Speed", BigDouble(0.5), Mode::AddToMultiplier}}));

    const auto* effectivity = dynamic_cast<const LevelUpgradeEffectivityTalentConfig*>(configs[2].get());
    ASSERT_NE(effectivity, nullptr);
    EXPECT_EQ(effectivity->pipelineId, "Damage");
    EXPECT_EQ(effectivity->valueMultiplierId, "Operators");
    EXPECT_EQ(effectivity->value, BigDouble(0.1));
    EXPECT_EQ(effectivity->mode, Mode::AddPostMultiply);

    const auto* bonus = dynamic_cast<const BonusSpaceUnitTalentConfig*>(configs[3].get());
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->spaceUnitId, "operators");
    EXPECT_EQ(bonus->spaceUnitHiredCountId, "operators-hired-count");
    EXPECT_EQ(bonus->hireIncrement, 3);
    EXPECT_EQ(bonus->bonusSpaceUnits, 1);

    // Clone returns a pointer to the base type, so the cast proves that the copy kept its derived
    // kind and with it fields such as the hired count id.
    const auto copy = std::dynamic_pointer_cast<const BonusSpaceUnitTalentConfig>(configs[3]->Clone());
    ASSERT_NE(copy, nullptr) << "a copy of the same kind";
    EXPECT_EQ(copy->spaceUnitHiredCountId, bonus->spaceUnitHiredCountId);
}

TEST(TalentConfigsTest, ABadRowNamesItsFileRowAndColumn) {
    // The first row names a kind that does not exist, the second puts a word where the cost needs
    // a number. Errors report the column name in lower case.
    const std::pair<std::string, std::string> cases[] = {
        {"Odd,Planet,,,,1", "kind"},
        {"Cost,Empty,,,,many", "singularityunlockcost"},
    };
    for (const auto& [row, column] : cases) {
        try {
            ReadTalentConfigs(sheets::ReadSheetFile(
                "talents.csv", "Id,Kind,DisplayName,Description,Icon,SingularityUnlockCost\nA,Empty,,,,1\n" + row));
            ADD_FAILURE() << row;
        } catch (const sheets::SheetError& error) {
            EXPECT_EQ(error.File(), "talents.csv");
            // The header is row 1 and the valid talent A is row 2, so the appended row is 3.
            EXPECT_EQ(error.Row(), 3);
            EXPECT_EQ(error.Column(), column);
        }
    }
}

// Cells that hold lists separate their items with a vertical bar. The last two rows have no tab id
// and belong to Tab1.
constexpr std::string_view TreeSheet =
    "TabId,Cluster.Index,Cluster.RowIndex,Cluster.InsideRowIndex,Cluster.NextClusterIndices,"
    "Cluster.TalentIdsInCluster,Cluster.TalentIdsFromPreviousClusterRequired\n"
    "Tab0,0,0,0,-1,Other,\n"
    "Tab1,0,0,1,1|2,A|B,\n"
    ",2,1,0,-1,C,A||B\n"
    ",1,1,1,-1,D,\n";

TEST(TabTalentCollectionConfigTest, ReadsTheClustersOfItsOwnTabInSheetOrder) {
    const auto tab = TabTalentCollectionConfig::FromSheet(sheets::ReadSheetFile("tree.csv", TreeSheet), "Tab1");
    EXPECT_EQ(tab.tabId, "Tab1");
    // Three clusters remain because the row of Tab0 is left out.
    ASSERT_EQ(tab.talentClusterConfigs.size(), 3u);
    const TalentClusterConfig& first = tab.talentClusterConfigs[0];
    EXPECT_EQ(first.clusterInsideRowIndex, 1);
    EXPECT_EQ(first.nextClusterIndices, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(first.talentIdsInCluster, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(first.talentIdsFromPreviousClusterRequired.empty());
    const TalentClusterConfig& second = tab.talentClusterConfigs[1];
    // Index 2 stands before index 1 in the sheet and stays there: reading does not sort the
    // clusters.
    EXPECT_EQ(second.clusterIndex, 2);
    // The cell A||B has an empty item in the middle, which is dropped and does not become an empty
    // id.
    EXPECT_EQ(second.talentIdsFromPreviousClusterRequired, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(second.nextClusterIndices, (std::vector<int32_t>{-1}));
}

TEST(TabTalentCollectionConfigTest, RefusesAMissingTabAndANextIndexThatIsNoNumber) {
    const auto sheet = sheets::ReadSheetFile("tree.csv", TreeSheet);
    EXPECT_THROW(TabTalentCollectionConfig::FromSheet(sheet, "Tab2"), sheets::SheetError);
    try {
        // The view is copied into a string so that a row can be appended. The sheet ends with a
        // line break, so the addition starts a row of its own.
        TabTalentCollectionConfig::FromSheet(
            sheets::ReadSheetFile("tree.csv", std::string(TreeSheet) + "Tab2,0,0,0,,E,\n"), "Tab2");
        ADD_FAILURE();
    } catch (const sheets::SheetError& error) {
        // The header, one row of Tab0 and three of Tab1 come first, which makes the added row
        // number 6.
        EXPECT_EQ(error.Row(), 6);
        EXPECT_EQ(error.Column(), "cluster.nextclusterindices") << "a leaf names -1, not nothing";
    }
}

}  // namespace
}  // namespace px::talents
