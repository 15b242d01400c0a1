#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/inventory/inventory_item.h"
#include "game/domain/battle_pass/battle_pass_config.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/domain/battle_pass/battle_pass_quest.h"

// What the battle pass screens work out before they draw: what claim-all pays, which quests a tab lists, where
// the level list scrolls to and how full each bar is. Every share is held in [0, 1], also where a requirement,
// a span between two levels or the repeat step is 0.
namespace px::presentation::battle_pass {

using px::battle_pass::BattlePassConfig;
using px::battle_pass::IBattlePassController;
using QuestPtr = std::shared_ptr<px::battle_pass::IBattlePassQuestController>;

// Claims every repeatable reward, then every claimable level from 1 to the reached level on each track, and
// returns what they paid: int stacks merged by id in the order their ids were first met, then every other item.
std::vector<inventory::InventoryItem> ClaimAllRewards(IBattlePassController& pass);

// The quests a tab lists, given those of its reset mode in configuration order: of each group the first not yet
// collected, or the last when all are; every quest without a group. Collectible first, then fulfillable, then
// collected; among equals the more complete, then the higher show order.
std::vector<QuestPtr> ListedQuests(std::span<const QuestPtr> quests);

// The lowest level up to the reached one with an unclaimed reward on any track; the reached level when none.
int32_t PointOfInterestLevel(IBattlePassController& pass);

// How far a row's bar towards `level` is filled.
float LevelFill(const BattlePassConfig& config, int32_t progress, int32_t level);

// The next level to reach from `points`, and the points shown against its requirement; none past the last.
struct NextLevelProgress {
    bool max = false;
    int32_t nextLevel = 0;
    int32_t required = 0;
    float fill = 1;
};
NextLevelProgress NextLevelFor(const BattlePassConfig& config, int32_t points);

// The page's bar: towards the next level, or once all are reached towards the next repeatable reward.
struct PageProgress {
    bool allReached = false;
    int32_t nextLevel = 0;
    int32_t current = 0;
    int32_t span = 0;
    float fill = 0;
};
PageProgress PageProgressFor(const BattlePassConfig& config, int32_t points);

// The share of the next repeatable reward already earned; 1 while one can be claimed.
float RepeatableFill(const BattlePassConfig& config, int32_t progress, int32_t claimed, bool claimable);

}  // namespace px::presentation::battle_pass
