/*
 * Checks the rules that keep the tutorial playable, from its dialogue lines and pointers to the
 * items a player holds before it ends. Each edit runs against the six tutorial rules alone, and
 * afterwards the untouched sheets must pass the same six. That last step shows that the violations
 * come from the edits and not from the shipped content.
 */
#include <string>

#include <gtest/gtest.h>

#include "content_check.h"
#include "content_rules.h"
#include "edited_content.h"

namespace px::content_check {
namespace {

class OnboardingRulesTest : public testing::EditedContentTest {};

TEST_F(OnboardingRulesTest, EachBrokenTutorialRuleIsReportedAtItsRow) {
    constexpr std::string_view Settings = "sheets/onboarding.csv", Dialogues = "sheets/onboarding_dialogues.csv",
                               Pointers = "sheets/onboarding_pointers.csv", Starting = "sheets/starting_inventory.csv";
    // A new game starts with nothing: the cases add a row under the header.
    constexpr std::string_view StartingHeader = "StartingInventory.int\n";
    // The same list serves the broken cases and the clean run below, so a rule added here is also
    // held against the shipped sheets.
    const Rule rules[] = {DialoguesHaveNoEmptyLineAndNoRepeats,
                          FirstUpgradeHiresAnExtractorFromTier1,
                          TutorialShardsCoverTheMothershipAndTheFirstHire,
                          OnlyShardsArriveBeforeTheTutorialEnds,
                          NoShardsBeforeTheFirstTap,
                          TutorialPointersNameKnownAnchors};
    // Lowering 25 to 24 is enough to fall short of the Mothership and the first hire together,
    // while the shipped 25 passes. The starting-inventory cases insert their line right after the
    // header, which is row 1, so the fault is expected at row 2.
    const testing::BrokenSheet cases[] = {
        {Dialogues, "\n,Our fleet", "\n,\n,Our fleet", 3, "PreTapDialogue has an empty line"},
        {Dialogues, "\n,Hire our first extractor and the shards keep coming while you rest.",
         "\n,The Mothership is ready for orders. Extractors orbit Morvantis and chip away at it for us.", 5,
         "the same line twice"},
        {Settings, ",MothershipExtractors,", ",MothershipExtractorDamage,", 2, "must be a Mothership upgrade"},
        {Settings, "2.5,25,", "2.5,24,", 2, "less than the Mothership and the first hire"},
        {Starting, StartingHeader, "StartingInventory.int\n,hard-currency:20\n", 2,
         "starting items hold hard-currency"},
        {Starting, StartingHeader, "StartingInventory.int\nshards:1,\n", 2, "would pass before the first tap"},
        // A level as weak as this is broken before its shards alone reach the 25 the tutorial waits for.
        {"sheets/levels.csv", "1,60,1,0.55,shards:18,,", "1,20,1,0.55,shards:18,singularity:1,", 2,
         "level 1 pays singularity"},
        {Pointers, "HireExtractorPointer,FirstUpgradeBuyButton,", "HireExtractorPointer,Nowhere,", 5,
         "which no scene shows"},
        {Pointers, "MothershipPointer,Mothership,90,0,40,false", "MothershipPointer,Mothership,90,0,40,true", 2,
         "only the build button's pointer may"},
    };
    ExpectEachReported(cases, rules);
    // The sheet broken by the last case is still in the folder, and Check reads whatever is there.
    Reset();
    EXPECT_TRUE(Check(rules).empty()) << "the shipped tutorial keeps its rules";
}

}  // namespace
}  // namespace px::content_check
