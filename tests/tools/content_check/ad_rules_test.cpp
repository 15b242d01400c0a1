#include <string>

#include <gtest/gtest.h>

#include "content_check.h"
#include "content_rules.h"
#include "edited_content.h"

namespace px::content_check {
namespace {

class AdRulesTest : public testing::EditedContentTest {
protected:
    std::vector<Violation> CheckWith(std::string_view file, std::string_view what, std::string_view with) {
        const Rule rules[] = {TimedAdBoostsAreIndexedFromZeroWithOneModifierEach, AdPlacementsAndTimedOffersAreUsable};
        return CheckEdited(file, what, with, rules);
    }
};

TEST_F(AdRulesTest, EachBrokenAdRuleIsReportedAtItsRow) {
    constexpr std::string_view Boosts = "sheets/ads_timed_boosts.csv", Placements = "sheets/ads_placements.csv";
    const struct {
        std::string_view file, what, with;
        int row;
        std::string_view rule;
    } cases[] = {
        {Boosts, ",2,Warp,", ",3,Warp,", 0, "no boost has the position 2"},
        {Boosts, ",2,Warp,", ",4,Warp,", 0, "no boost has the position 2"},
        {Boosts, ",1,Strike Force,", ",,Strike Force,", 2, "has 2 modifiers"},
        {Boosts, "Watch for Warp,GameSpeed,", "Watch for Warp,,", 4, "has 0 modifiers"},
        {Boosts, ",3,Full Power,", ",2,Full Power,", 2, "also a position of the row"},
        {Boosts, "Watch for Warp,GameSpeed,", "Watch for Warp,WarpSpeed,", 4, "\"WarpSpeed\", which start-up"},
        {Placements, "TimedAdBoost,TimedAdBoost,", "TimedBoost,TimedAdBoost,", 0, "no placement \"TimedAdBoost\""},
        {"sheets/ads_timed_placements.csv", "60,120,", "60,30,", 2, "InitialDelayRangeInSeconds must run"},
    };
    for (const auto& broken : cases) {
        const std::vector<Violation> violations = CheckWith(broken.file, broken.what, broken.with);
        const bool found = std::ranges::any_of(violations, [&](const Violation& violation) {
            return violation.row == broken.row && violation.rule.find(broken.rule) != std::string::npos;
        });
        std::string all;
        for (const Violation& violation : violations) all += ToString(violation) + "\n";
        EXPECT_TRUE(found) << broken.with << " should break \"" << broken.rule << "\"; found:\n" << all;
    }
}

}  // namespace
}  // namespace px::content_check
