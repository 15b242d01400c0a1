/*
 * Holds the calculations behind the battle pass screens, kept apart from any view. Most functions
 * only read the config, the pass or the quests; ClaimAllRewards also changes the pass by claiming.
 * The fill functions share one convention: requiredProgressPerLevel is indexed by level, holds
 * total points rather than points per level, and is expected in ascending order. Past its last
 * entry, progress is counted in repeat steps.
 */
#include "game/presentation/battle_pass/battle_pass_lists.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "game/domain/quests/quest_controller.h"

namespace px::presentation::battle_pass {

namespace {

using px::quests::QuestState;

// The negated test catches a zero or negative whole before the division; then anything above 0
// counts as full and the rest as empty. Otherwise the clamp absorbs parts outside the range: -20
// of 100 gives 0, and 130 of 100 gives 1.
float Share(double part, double whole) {
    if (!(whole > 0)) return part > 0 ? 1.0F : 0.0F;
    return static_cast<float>(std::clamp(part / whole, 0.0, 1.0));
}

// Lower ranks are listed first. A value outside the three named states gets -1 and would come
// before them all.
int32_t StateRank(QuestState state) {
    switch (state) {
        case QuestState::Collectible: return 0;
        case QuestState::Fulfillable: return 1;
        case QuestState::Collected: return 2;
    }
    return -1;
}

}  // namespace

std::vector<inventory::InventoryItem> ClaimAllRewards(IBattlePassController& pass) {
    std::vector<inventory::InventoryItem> rewards;
    const BattlePassConfig& config = pass.Config();
    // The loop ends when the pass reports nothing more to claim, so it relies on each claim
    // bringing that point closer.
    while (pass.CanClaimRepeatableReward().Value()) {
        pass.ClaimRepeatableReward();
        const auto items = config.repeatableRewards.Items();
        rewards.insert(rewards.end(), items.begin(), items.end());
    }
    for (int32_t track = 0; track < static_cast<int32_t>(config.tracks.size()); ++track) {
        // The reached level is read again on each turn, so a change caused by a claim is taken
        // into account. Level 0 is never claimed.
        for (int32_t level = 1; level <= pass.ReachedLevel().Value(); ++level) {
            if (!pass.GetIsClaimable(track, level).Value()) continue;
            const auto items = pass.ClaimReward(track, level);
            rewards.insert(rewards.end(), items.begin(), items.end());
        }
    }
    std::vector<inventory::InventoryItem> merged;
    std::vector<inventory::InventoryItem> others;
    for (const inventory::InventoryItem& item : rewards) {
        // Items that are not int stacks cannot be added up, so they are set aside unmerged. Stacks
        // of 50 and 20 with the same id, with such an item between them, come out as one stack of
        // 70 followed by the item.
        const auto* stack = item.AsStack<int32_t>();
        if (!stack) {
            others.push_back(item);
            continue;
        }
        const auto same = std::ranges::find_if(merged, [&](const auto& entry) { return entry.Id() == item.Id(); });
        if (same == merged.end()) {
            merged.push_back(item);
        } else {
            *same = inventory::InventoryItem(inventory::StackableInventoryItem<int32_t>(
                item.Id(), same->AsStack<int32_t>()->Amount() + stack->Amount()));
        }
    }
    merged.insert(merged.end(), others.begin(), others.end());
    return merged;
}

std::vector<QuestPtr> ListedQuests(std::span<const QuestPtr> quests) {
    // The set carries over between both passes. The forward pass enters each group that has an
    // uncollected quest and keeps the first of these, along with every collected quest.
    std::set<std::string> groups;
    std::vector<QuestPtr> firstPass;
    for (const QuestPtr& quest : quests) {
        const std::string& group = quest->Config().groupId;
        // The order of the tests matters: a collected quest must not enter its group in the set,
        // or it would block the uncollected quest after it.
        if (quest->State().Value() == QuestState::Collected || group.empty() || groups.insert(group).second) {
            firstPass.push_back(quest);
        }
    }
    std::vector<QuestPtr> kept;
    // Walking backwards keeps the last collected quest of a group not yet in the set. With A
    // collected and B and C open in one group, B alone remains; with all three collected, C
    // remains.
    for (auto it = firstPass.rbegin(); it != firstPass.rend(); ++it) {
        const QuestPtr& quest = *it;
        const std::string& group = quest->Config().groupId;
        if (quest->State().Value() != QuestState::Collected || group.empty() || groups.insert(group).second) {
            kept.push_back(quest);
        }
    }
    // The backward walk reversed the quests, and configuration order is needed again as the final
    // tie-break below.
    std::ranges::reverse(kept);
    // Sorted by position among equals, so that the order is stable.
    std::vector<size_t> order(kept.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto fraction = [](const QuestPtr& quest) {
        return quests::ProgressFraction(quest->Progress().Value(), quest->RequiredProgress().Value());
    };
    // Indices are sorted rather than quests, so that the position in kept can settle full ties.
    std::ranges::sort(order, [&](size_t i, size_t j) {
        const QuestPtr& a = kept[i];
        const QuestPtr& b = kept[j];
        const int32_t rankA = StateRank(a->State().Value());
        const int32_t rankB = StateRank(b->State().Value());
        if (rankA != rankB) return rankA < rankB;
        const double doneA = fraction(a);
        const double doneB = fraction(b);
        if (doneA != doneB) return doneA > doneB;
        if (a->Config().showOrder != b->Config().showOrder) return a->Config().showOrder > b->Config().showOrder;
        return i < j;
    });
    std::vector<QuestPtr> sorted;
    sorted.reserve(order.size());
    for (size_t i : order) sorted.push_back(kept[i]);
    return sorted;
}

int32_t PointOfInterestLevel(IBattlePassController& pass) {
    const int32_t reached = pass.ReachedLevel().Value();
    const auto tracks = static_cast<int32_t>(pass.Config().tracks.size());
    // Levels form the outer loop, so a claimable reward at level 2 on the last track wins over one
    // at level 3 on the first.
    for (int32_t level = 1; level <= reached; ++level) {
        for (int32_t track = 0; track < tracks; ++track) {
            if (pass.GetIsClaimable(track, level).Value()) return level;
        }
    }
    return reached;
}

float LevelFill(const BattlePassConfig& config, int32_t progress, int32_t level) {
    const auto& required = config.requiredProgressPerLevel;
    // Level 0 and levels beyond the table have no bar to fill.
    if (level <= 0 || static_cast<size_t>(level) >= required.size()) return 0;
    if (progress >= required[static_cast<size_t>(level)]) return 1;
    // Level 1 is measured from 0 points, not from the entry for level 0. With requirements 0, 100
    // and 250, 175 points fill level 2 by 75 / 150 = 0.5, and 50 points leave it at 0.
    const int32_t previous = level == 1 ? 0 : required[static_cast<size_t>(level) - 1];
    return Share(progress - previous, required[static_cast<size_t>(level)] - previous);
}

NextLevelProgress NextLevelFor(const BattlePassConfig& config, int32_t points) {
    const auto& required = config.requiredProgressPerLevel;
    // Starts at -1 because even the entry for level 0 may not be met yet. With requirements 0, 100
    // and 250, 175 points reach level 1, so the next is level 2; 250 points reach level 2 and give
    // max.
    int32_t reached = -1;
    for (int32_t entry : required) {
        if (points < entry) break;
        ++reached;
    }
    if (reached + 1 >= static_cast<int32_t>(required.size())) return {.max = true};
    const int32_t next = required[static_cast<size_t>(reached) + 1];
    const int32_t from = reached < 0 ? 0 : required[static_cast<size_t>(reached)];
    return {.nextLevel = reached + 1, .required = next, .fill = next == from ? 0 : Share(points - from, next - from)};
}

PageProgress PageProgressFor(const BattlePassConfig& config, int32_t points) {
    const auto& required = config.requiredProgressPerLevel;
    const int32_t last = required.empty() ? 0 : required.back();
    const int32_t step = config.repeatableRewardsRequiredProgress;
    if (points >= last) {
        // Past the last level the bar wraps at every step: with a last requirement of 250 and a
        // step of 100, 480 points give 230 % 100 = 30, a fill of 0.3. This ignores how many
        // rewards were claimed, unlike RepeatableFill.
        const int32_t into = step > 0 ? (points - last) % step : 0;
        return {.allReached = true, .current = into, .span = step, .fill = step > 0 ? Share(into, step) : 0};
    }
    size_t next = 0;
    while (next < required.size() && required[next] <= points) ++next;
    const int32_t from = next == 0 ? 0 : required[next - 1];
    const int32_t to = required[next];
    // Current and span are relative to the previous level: for requirements 0, 100 and 250, 175
    // points give 75 of 150, where NextLevelFor reports the full 250.
    return {.nextLevel = static_cast<int32_t>(next),
            .current = points - from,
            .span = to - from,
            .fill = Share(points - from, to - from)};
}

float RepeatableFill(const BattlePassConfig& config, int32_t progress, int32_t claimed, bool claimable) {
    if (claimable) return 1;
    const int32_t step = config.repeatableRewardsRequiredProgress;
    if (step <= 0 || config.requiredProgressPerLevel.empty()) return 0;
    // Computed in 64 bits so that step times claimed cannot overflow. With a last requirement of
    // 250, a step of 100, 480 points and 2 claimed, 30 remain and the fill is 0.3. Before the last
    // level the value is negative and Share returns 0.
    const int64_t earned = int64_t{progress} - config.requiredProgressPerLevel.back() - int64_t{step} * claimed;
    return Share(static_cast<double>(earned), step);
}

}  // namespace px::presentation::battle_pass
