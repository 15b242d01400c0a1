/*
 * Checks the battle passes and their quests, and hands out the item lists the passes pay. The
 * level rule lets a pass validate itself before it looks at the rewards, and the quest rule judges
 * each quest on its own. AppendBattlePassItemLists reports nothing: AllItemLists calls it to add
 * these rewards to those of the other sheets. Both loops over levels start at index 1 and count on
 * level n standing n - 1 rows below the first row of its pass.
 */
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "content_facts.h"
#include "content_rules.h"
#include "game/domain/quests/quest_conditions.h"

namespace px::content_check {

namespace {

using game::GameContentRecords;
using game::LiveOpsContentFiles;

// A level row of the page has this many reward views a track.
constexpr size_t RewardViewsPerTrack = 2;

}  // namespace

void BattlePassLevelsRiseAndRepeat(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    const auto& passes = records.liveOps.battlePasses;
    // One violation for the whole sheet. The loop below still checks each pass, however many there
    // are.
    if (passes.size() > 1) {
        violations.Add(LiveOpsContentFiles::BattlePasses, 0,
                       fmt::format("{} battle passes, but every quest belongs to the one pass", passes.size()));
    }
    for (const auto& pass : passes) {
        const int row = records.RowOf(LiveOpsContentFiles::BattlePasses, "Id", pass.id);
        try {
            // A pass that throws is reported with the text of its error, and the continue keeps
            // the reward checks below to passes that have validated. An exception that is not a
            // std::runtime_error leaves the rule.
            pass.Validate();
        } catch (const std::runtime_error& error) {
            violations.Add(LiveOpsContentFiles::BattlePasses, row, error.what());
            continue;
        }
        for (size_t track = 0; track < pass.tracks.size(); ++track) {
            const auto& levels = pass.tracks[track].rewardsPerLevel;
            // The level number is the index, so entry 0 is passed over. A track with no entry past
            // 0 reports nothing here.
            for (size_t level = 1; level < levels.size(); ++level) {
                const size_t items = levels[level].Items().size();
                if (items == 0 || items > RewardViewsPerTrack) {
                    // Level 1 shares the first row of the pass: for a pass that starts at row 5,
                    // level 3 is reported at row 7. This needs exactly one sheet row per level.
                    violations.Add(LiveOpsContentFiles::BattlePasses, row + static_cast<int>(level) - 1,
                                   fmt::format("level {} of {} pays {} items on track {}, not 1 to {}", level, pass.id,
                                               items, track, RewardViewsPerTrack));
                }
            }
        }
        if (pass.repeatableRewards.Items().empty()) {
            violations.Add(LiveOpsContentFiles::BattlePasses, row,
                           fmt::format("{} pays nothing past its last level", pass.id));
        }
        // Tested apart from the reward itself, so one pass can be reported both for an empty
        // repeatable reward and for its step.
        if (pass.repeatableRewardsRequiredProgress <= 0) {
            violations.Add(LiveOpsContentFiles::BattlePasses, row,
                           fmt::format("{} repeats its reward after {} points, not a positive number", pass.id,
                                       pass.repeatableRewardsRequiredProgress));
        }
    }
}

void BattlePassQuestsPayAndCount(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    for (const auto& quest : records.liveOps.battlePassQuests) {
        const int row = records.RowOf(LiveOpsContentFiles::BattlePassQuests, "Id", quest.id);
        // The checks on a quest do not stop at the first finding, so a quest that pays nothing and
        // asks for nothing gets two violations.
        if (quest.rewardedBattlePassProgress <= 0) {
            violations.Add(LiveOpsContentFiles::BattlePassQuests, row,
                           fmt::format("the quest {} adds no points to the pass", quest.id));
        }
        if (!(quest.condition.requiredAmount > BigDouble::Zero())) {
            violations.Add(LiveOpsContentFiles::BattlePassQuests, row,
                           fmt::format("the quest {} asks for nothing", quest.id));
        }
        // The empty texts are tested first, so ReadQuestConditionKind sees a non-empty kind and a
        // quest gets at most one of these two messages. An unknown kind without a description is
        // reported for the missing text, and for the kind once the description is filled in.
        if (quest.condition.kind.empty() || quest.condition.description.empty()) {
            violations.Add(LiveOpsContentFiles::BattlePassQuests, row,
                           fmt::format("the quest {} does not say what it counts", quest.id));
        } else if (!quests::ReadQuestConditionKind(quest.condition.kind)) {
            violations.Add(
                LiveOpsContentFiles::BattlePassQuests, row,
                fmt::format("the quest {} counts {}, which no condition counts", quest.id, quest.condition.kind));
        }
        if (quest.reset == battle_pass::ResetMode::BattlePass) {
            violations.Add(LiveOpsContentFiles::BattlePassQuests, row,
                           fmt::format("the quest {} is on no tab: the page lists daily and weekly quests", quest.id));
        }
    }
}

// The entries point at the reward lists inside the records, so the records must outlive them.
// Passes are not validated first: one that the level rule rejects still has its items listed.
void AppendBattlePassItemLists(const GameContentRecords& records, std::vector<ItemListUse>& lists) {
    for (const auto& pass : records.liveOps.battlePasses) {
        const int row = records.RowOf(LiveOpsContentFiles::BattlePasses, "Id", pass.id);
        for (size_t track = 0; track < pass.tracks.size(); ++track) {
            const auto& levels = pass.tracks[track].rewardsPerLevel;
            for (size_t level = 1; level < levels.size(); ++level) {
                lists.push_back({LiveOpsContentFiles::BattlePasses, row + static_cast<int>(level) - 1,
                                 fmt::format("level {} of track {} of the battle pass {}", level, track, pass.id),
                                 &levels[level]});
            }
        }
        // The repeatable reward belongs to no level, so it carries the first row of its pass.
        lists.push_back({LiveOpsContentFiles::BattlePasses, row,
                         fmt::format("the repeatable reward of the battle pass {}", pass.id), &pass.repeatableRewards});
    }
}

}  // namespace px::content_check
