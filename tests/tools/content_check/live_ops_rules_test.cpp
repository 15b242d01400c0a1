/*
 * Breaks the live-ops sheets and expects the content check to name the sheet, the row and the rule
 * at fault. The table of edits goes through ExpectEachReported, which restores the sheets before
 * each edit, so no case sees the damage of another. The lucky-draw test instead lets its edits
 * pile up in the test's folder, because its rule is about all the slots of a board together.
 */
#include <string>

#include <gtest/gtest.h>

#include "content_check.h"
#include "edited_content.h"

namespace px::content_check {
namespace {

class LiveOpsRulesTest : public testing::EditedContentTest {};

TEST_F(LiveOpsRulesTest, EachBrokenLiveOpsRuleIsReportedAtItsRow) {
    constexpr std::string_view Schedules = "sheets/live_ops_events.csv", Draws = "sheets/lucky_draws.csv",
                               Login = "sheets/daily_login_rewards.csv", Wheels = "sheets/lucky_wheels.csv",
                               Shops = "sheets/random_shops.csv";
    // Edit replaces the first match in the sheet, so each text has to be long enough to hit the
    // row named beside it. The first case sets the end equal to the start: an event of zero length
    // also counts as ending too early.
    const testing::BrokenSheet cases[] = {
        {Schedules, "1767225600,1767830400,", "1767225600,1767225600,", 2, "ends before it starts"},
        {Schedules, "1767830400,true,0", "1767830400,true,-604800", 2, "cycle that is not positive"},
        {Draws, "lucky_draw,Lucky Draw", "weekly_draw,Lucky Draw", 2, "has no schedule"},
        {Draws, "hard-currency:100,,1,Legendary", "gems:100,,1,Legendary", 2, "not restored at start-up"},
        {Login, "hard-currency:25,\n", "", 0, "has 6 days of rewards"},
        {Wheels, "lucky_wheel,Lucky Wheel", "daily_wheel,Lucky Wheel", 2, "has no schedule"},
        {Wheels, ",LuckyWheel,", ",NoSuchAd,", 2, "is not in the placements"},
        {Wheels, "hard-currency:5,0", "hard-currency:0,0", 2, "costs nothing"},
        {Wheels, "30,,soft-currency:2000", "30,,gems:2000", 2, "not restored at start-up"},
        {Shops, "random_shop,4", "lucky_draw,4", 2, "used by more than one feature"},
        {Shops, ",,,,ad_coins,", ",,,,shard_cache,", 4, "offers shard_cache twice"},
        {Shops, "shards:40,hard-currency:15", "gems:40,hard-currency:15", 3, "not restored at start-up"},
        {Shops, "false,false,1,false,1", "false,false,1,false,-1", 6, "has a negative weight"},
        {Login, ",shards:20", ",gems:20", 3, "not restored at start-up"},
    };
    ExpectEachReported(cases);
}

TEST_F(LiveOpsRulesTest, ABoardWithNothingToDrawIsReported) {
    for (const char* row : {",1,Legendary", ",4,Rare", ",3,Epic", ",2,Epic", ",3,Rare"}) {
        std::string zero(row);
        zero.replace(1, zero.find(',', 1) - 1, "0");
        // ",1,Legendary" becomes ",0,Legendary". The new text no longer contains the old one, so
        // each pass removes one match and the loop ends when Edit finds none.
        while (Edit("sheets/lucky_draws.csv", row, zero)) {
        }
    }
    const std::vector<Violation> violations = Check();
    EXPECT_TRUE(std::ranges::any_of(violations, [](const Violation& violation) {
        return violation.rule.find("no slot of lucky_draw can be drawn") != std::string::npos;
    }));
}

}  // namespace
}  // namespace px::content_check
