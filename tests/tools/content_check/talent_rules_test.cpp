/*
 * Checks the talents against the tree that arranges them and the levels that pay for them. A fault
 * made in one sheet may be reported in another, so the cases carry both file names and run through
 * their own loop. Leaving out the first tab is different: loading itself throws, before any rule
 * runs.
 */
#include <string>

#include <gtest/gtest.h>

#include "content_check.h"
#include "content_rules.h"
#include "edited_content.h"

namespace px::content_check {
namespace {

class TalentRulesTest : public testing::EditedContentTest {};

TEST_F(TalentRulesTest, EachBrokenRuleIsReportedAtItsRow) {
    constexpr std::string_view Talents = "sheets/talents.csv", Tree = "sheets/talents_tree.csv";
    // BrokenSheet has a single file for the edit and the report, which is too little here. Taking
    // Dividends out of the tree, for instance, is reported at its row in the talents sheet.
    struct Case {
        std::string_view file, what, with;
        std::string_view reportedFile;
        int row;
        std::string_view rule;
    };
    // In the cost case, 5 becomes 50 and the tree rises by 45 to 144, against 99 paid by the
    // levels. The shipped tree therefore costs exactly 99, and a new talent needs more pay from
    // the levels.
    const Case cases[] = {
        {Tree, "Windfall|Singularity,Overdrive\n", "Windfall|Singularity,Overdrive\nTab2,0,0,0,-1,Ignition,\n", Tree,
         17, "the tab \"Tab2\" is never shown"},
        {Tree, "InterestRates1|Dividends", "InterestRates1", Talents, 5, "Dividends is in no cluster"},
        {Tree, "Swarm|Recruiters", "Swarm|Recruiters|Ignition", Talents, 2, "Ignition is in 2 clusters"},
        {Tree, "Swarm|Recruiters", "Swarm|Recruiters|Ghost", Tree, 4, "names \"Ghost\", which is no talent"},
        {Tree, ",13,7,0,-1,", ",13,7,0,99,", Tree, 15, "followed by 99, which is no cluster"},
        {Tree, ",1,1,0,3,", ",1,1,0,3|-1,", Tree, 3, "names -1 among other next clusters"},
        {Talents, "InterestRates2,Empty", "Patience,Empty", Talents, 0, "there is no talent InterestRates2"},
        {Talents, "talent-singularity,5,", "talent-singularity,50,", "sheets/levels.csv", 0,
         "pay 99 \"singularity\" in all, but the talent tree costs 144"},
        {Talents, "ShardInterestRateBoost,2,", "InterestBoost,2,", Talents, 9,
         "modifies \"InterestBoost\", which is no"},
        {Talents, "-effectivity,Extractors,", "-effectivity,Planets,", Talents, 6, "counts \"Planets\""},
        {Talents, "operators-hired-count,5,", "operators-hired-count,0,", Talents, 7, "fewer than one hire"},
        {Talents, "talent-ignition,", "icon-nowhere,", Talents, 2, "the icon \"icon-nowhere\" of Ignition"},
    };
    for (const Case& broken : cases) {
        ExpectReported(CheckEdited(broken.file, broken.what, broken.with), broken.reportedFile, broken.row, broken.rule,
                       broken.with);
    }
}

TEST_F(TalentRulesTest, ATreeSheetWithoutTab1DoesNotLoad) {
    // The exception comes from reading the records inside Check, so it passes through CheckEdited
    // before a list of violations exists.
    EXPECT_THROW(CheckEdited("sheets/talents_tree.csv", "Tab1,", "Tab2,"), game::ContentError);
}

}  // namespace
}  // namespace px::content_check
