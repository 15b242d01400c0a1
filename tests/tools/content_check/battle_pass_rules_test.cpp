/*
 * Breaks the battle pass and quest sheets one edit at a time and checks that each fault is
 * reported at the expected row with the expected message. The shared fixture does the work, so a
 * new rule needs just a new line in the table.
 */
#include <string>

#include <gtest/gtest.h>

#include "content_check.h"
#include "edited_content.h"

namespace px::content_check {
namespace {

class BattlePassRulesTest : public testing::EditedContentTest {};

TEST_F(BattlePassRulesTest, EachBrokenBattlePassRuleIsReportedAtItsRow) {
    constexpr std::string_view Passes = "sheets/battle_passes.csv", Quests = "sheets/battle_pass_quests.csv";
    // The row is the one the report names, not always the one edited. The shortened track is
    // expected at row 2, which names the pass, because reward counts are compared over the pass as
    // a whole, while the unknown currency is expected at row 4, where it stands.
    const testing::BrokenSheet cases[] = {
        {Passes, ",,,250,,shards:30", ",,,90,,shards:30", 2, "level 2 has required progress less than or equal"},
        {Passes, "hard-currency:10,300", "hard-currency:10,0", 2, "not a positive number"},
        {Passes, "battle_pass,Star Pass", "season_pass,Star Pass", 2, "has no schedule"},
        {Passes, ",,,450,,soft-currency:5000", ",,,450,,gems:5000", 4, "not restored at start-up"},
        // The list of a track ends at its first empty level.
        {Passes, ",,,700,,shards:60,hero-xp:300,", ",,,700,,shards:60,,", 2, "track 1 has different number of rewards"},
        {Passes, ",,,1000,,soft-currency:10000",
         ",,,1000,hard-currency:1|hard-currency:2|hard-currency:3,soft-currency:10000", 6, "pays 4 items on track 0"},
        {Quests, "daily_shards,,60,", "daily_shards,,0,", 2, "adds no points"},
        {Quests, "collect:shards,100,Daily", "collect:shards,100,BattlePass", 2, "is on no tab"},
        {Quests, "collect:shards,100,Daily", "tap_target,100,Daily", 2, "counts tap_target, which no condition counts"},
        {Quests, "spend:shards,20,Daily", "spend:,20,Daily", 3, "counts spend:, which no condition counts"},
    };
    ExpectEachReported(cases);
}

}  // namespace
}  // namespace px::content_check
