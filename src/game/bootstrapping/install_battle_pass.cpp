/*
 * Builds the battle pass objects from the configured passes, the configured quests and the saved
 * records. For each pass the quests are bound first, then the pass over them, then its live-ops
 * schedule and its quest reset handler. Two slots, one typed for the active pass and one for the
 * active reset handler, are prepared before the loop and shared by the objects made in it. The
 * save data controller comes last, because it takes the finished list of passes and the handlers
 * by pass id.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/big_numbers/saveable_big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/time_provider/time_provider.h"
#include "game/bootstrapping/install_live_ops.h"
#include "game/domain/battle_pass/battle_pass_config.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/domain/battle_pass/battle_pass_quest.h"
#include "game/domain/battle_pass/battle_pass_quest_reset_handler.h"
#include "game/domain/battle_pass/battle_pass_save_data_controller.h"
#include "game/domain/quests/fulfillable_condition.h"

namespace px::game {

namespace {

using dependency_injection::BindingKey;
using dependency_injection::BootstrappingContainer;

// The slot a start-up registered for the scenes, or a new one; bound under its own class either way.
template <class Asset, class Value>
std::shared_ptr<Asset> BindSlot(BootstrappingContainer& container) {
    std::shared_ptr<Asset> slot;
    for (const auto& registered : container.GetAllReactiveAssets<Asset, Value>()) {
        // Assets registered under an id are passed over. The loop doesn't stop at a match, so with
        // several unnamed assets the last one is used.
        if (registered->Id().empty()) slot = registered;
    }
    if (!slot) slot = std::make_shared<Asset>();
    return container.Bind<Asset>(slot);
}

}  // namespace

// The quests carry no pass of their own, so every quest belongs to the one pass; a second pass would bind its
// quests again and fail on the first of them.
void InstallBattlePasses(BootstrappingContainer& container, const game_save::GameSaveData& save) {
    using namespace battle_pass;
    // With no configs bound the list is empty: the loop below is skipped, yet the slots and the
    // save data controller are still bound.
    const auto configs = container.HasValue<BattlePassConfigs>() ? container.Get<BattlePassConfigs>()
                                                                 : std::make_shared<BattlePassConfigs>();
    const auto questConfigs = container.HasValue<BattlePassQuestConfigs>() ? container.Get<BattlePassQuestConfigs>()
                                                                           : std::make_shared<BattlePassQuestConfigs>();
    const auto activePass = BindSlot<BattlePassControllerReactiveAsset, IBattlePassController>(container);
    const auto activeHandler =
        BindSlot<BattlePassQuestResetHandlerReactiveAsset, IBattlePassQuestResetHandler>(container);
    const auto timeProvider = container.Get<time_provider::ITimeProvider>();
    const auto& records = save.battlePassSaveDataCollection->items;

    std::vector<std::shared_ptr<const IBattlePassController>> passes;
    BattlePassQuestResetHandlersById handlers;
    for (const BattlePassConfig& config : *configs) {
        const auto found = records.find(config.id);
        // Stands in for a pass without a saved record. It has to be declared before the reference
        // below and live as long, since that reference may point to it for the rest of the
        // iteration.
        const BattlePassSaveData fresh;
        const BattlePassSaveData& record = found == records.end() ? fresh : found->second;

        std::vector<std::shared_ptr<IBattlePassQuestController>> quests;
        if (!questConfigs->empty()) {
            // Asked for only when there are quests, so a container without a condition factory can
            // still install passes that have none.
            const auto factory = container.Get<quests::IFulfillableConditionFactory>();
            // A quest needs its pass and the pass needs its quests. The quests therefore get a
            // property looked up by the pass id, which can be handed out before the pass itself is
            // bound further down.
            const auto late = container.GetAsReadOnlyReactiveProperty<IBattlePassController>(BindingKey(config.id));
            for (const BattlePassQuestConfig& questConfig : *questConfigs) {
                // A quest missing from the record and one saved with a null entry are treated
                // alike: both start from a default QuestSaveData.
                const auto saved = record.questSaveData.find(questConfig.id);
                const quests::QuestSaveData savedQuest =
                    saved != record.questSaveData.end() && saved->second ? *saved->second : quests::QuestSaveData();
                auto condition =
                    factory->Create(std::make_shared<BattlePassQuestConditionConfig>(questConfig.condition),
                                    ToBigNumber(savedQuest.progress));
                quests.push_back(container.Bind<IBattlePassQuestController>(
                    std::make_shared<BattlePassQuestController>(questConfig, late, savedQuest.state,
                                                                std::move(condition)),
                    BindingKey(questConfig.id)));
            }
        }

        // The quests are passed without a move because the reset handler below takes the same
        // list.
        const auto pass = container.Bind<IBattlePassController>(
            std::make_shared<BattlePassController>(config, container.Get<inventory::IInventoryItemCollection>(),
                                                   record.claimedItems, record.unlockedTracks, record.progress,
                                                   record.repeatableRewardClaimedCount, activePass, quests),
            BindingKey(config.id));
        BindLiveOpsSchedule(container, save, config.id, pass);
        const auto handler = container.Bind<IBattlePassQuestResetHandler>(
            std::make_shared<BattlePassQuestResetHandler>(record.lastDailyQuestReset, record.lastWeeklyQuestReset,
                                                          quests, pass, timeProvider, activePass, activeHandler),
            BindingKey(config.id));
        passes.push_back(pass);
        handlers.TryAdd(config.id, handler);
    }
    // Receives the same collection the records were read from. Both lists are moved from here, so
    // nothing may use them afterwards.
    container.Bind<BattlePassSaveDataController>(std::make_shared<BattlePassSaveDataController>(
        save.battlePassSaveDataCollection, std::move(passes), std::move(handlers)));
}

}  // namespace px::game
