/*
 * Breaks the ad sheets one edit at a time and checks that the two ad rules report each fault at
 * the expected row. The table holds the edits with their expected messages, and ExpectEachReported
 * from the shared fixture takes it together with the rules.
 */
#include <string>

#include <gtest/gtest.h>

#include "content_check.h"
#include "content_rules.h"
#include "edited_content.h"

namespace px::content_check {
namespace {

class AdRulesTest : public testing::EditedContentTest {};

TEST_F(AdRulesTest, EachBrokenAdRuleIsReportedAtItsRow) {
    constexpr std::string_view Boosts = "sheets/ads_timed_boosts.csv", Placements = "sheets/ads_placements.csv";
    const Rule rules[] = {TimedAdBoostsAreIndexedFromZeroWithOneModifierEach, AdPlacementsAndTimedOffersAreUsable};
    // Row 0 is expected where something is absent and no row can be blamed: turning position 2
    // into 3 leaves no boost at 2. A fault within a boost or placement names a row.
    const testing::BrokenSheet cases[] = {
        {Boosts, ",2,Warp,", ",3,Warp,", 0, "no boost has the position 2"},
        {Boosts, ",2,Warp,", ",4,Warp,", 0, "no boost has the position 2"},
        {Boosts, ",1,Strike Force,", ",,Strike Force,", 2, "has 2 modifiers"},
        {Boosts, "Watch for Warp,GameSpeed,", "Watch for Warp,,", 4, "has 0 modifiers"},
        {Boosts, ",3,Full Power,", ",2,Full Power,", 2, "also a position of the row"},
        {Boosts, "Watch for Warp,GameSpeed,", "Watch for Warp,WarpSpeed,", 4, "\"WarpSpeed\", which start-up"},
        {Placements, "TimedAdBoost,TimedAdBoost,", "TimedBoost,TimedAdBoost,", 0, "no placement \"TimedAdBoost\""},
        {"sheets/ads_timed_placements.csv", "60,120,", "60,30,", 2, "InitialDelayRangeInSeconds must run"},
    };
    ExpectEachReported(cases, rules);
}

}  // namespace
}  // namespace px::content_check
