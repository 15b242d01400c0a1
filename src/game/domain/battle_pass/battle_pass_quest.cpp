/*
 * Reads the quest rows of a battle pass and gives a collected quest its effect on the pass. State,
 * progress and condition are handled by the base controller; this class adds the config and the
 * points paid on collection.
 */
#include "game/domain/battle_pass/battle_pass_quest.h"

#include <utility>

#include "common/sheets/common_cells.h"
#include "game/domain/battle_pass/battle_pass_controller.h"

namespace px::battle_pass {

BattlePassQuestConfigs ReadBattlePassQuestConfigs(const sheets::Table& table) {
    BattlePassQuestConfigs quests;
    for (const auto& [key, item] : table.GetTableItems("Id")) {
        // Designated initialisers must follow the order in which the fields are declared. The
        // condition is filled afterwards because its virtual functions keep it from being an
        // aggregate.
        BattlePassQuestConfig quest{
            .id = item.Get<std::string>("Id"),
            .groupId = item.ContainsKey("GroupId") ? item.Get<std::string>("GroupId") : std::string(),
            .rewardedBattlePassProgress = item.Get<int32_t>("RewardedBattlePassProgress"),
            .reset = item.Get<ResetMode>("Reset"),
            .showOrder = item.Get<int32_t>("ShowOrder"),
        };
        quest.condition.description = item.Get<std::string>("Condition.Description");
        quest.condition.kind = item.Get<std::string>("Condition.Kind");
        quest.condition.requiredAmount = item.Get<BigDouble>("Condition.RequiredAmount");
        quests.push_back(std::move(quest));
    }
    return quests;
}

BattlePassQuestController::BattlePassQuestController(BattlePassQuestConfig config, LateBattlePass battlePass,
                                                     quests::QuestState savedState,
                                                     std::shared_ptr<quests::FulfillableCondition> condition)
    : QuestController(savedState, std::move(condition)),
      config_(std::move(config)),
      battlePass_(std::move(battlePass)) {}

// The pass is looked up at collection time because it is bound after its quests. It owns them, so
// a strong pointer back would form a cycle. With no pass to reach, no points are added.
void BattlePassQuestController::OnCollect() {
    if (!battlePass_) return;
    if (const auto pass = battlePass_->Value().lock()) pass->AddProgress(config_.rewardedBattlePassProgress);
}

}  // namespace px::battle_pass
