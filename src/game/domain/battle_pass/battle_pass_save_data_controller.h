#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/subscription.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/domain/battle_pass/battle_pass_quest_reset_handler.h"
#include "game/domain/battle_pass/battle_pass_save_data.h"

namespace px::battle_pass {

using BattlePassQuestResetHandlersById =
    InsertionOrderedMap<std::string, std::shared_ptr<const IBattlePassQuestResetHandler>>;

// Mirrors every installed pass into its record: progress, claims, unlocked tracks, the repeatable count, the two
// quest-reset times and each quest's state and progress. At Initialize each record is first made equal to its
// pass, whether it existed or not, since a pass may have restarted before (cycles caught up at start-up); from
// then on every change is copied and saved. Records of passes and quests no longer installed stay.
class BattlePassSaveDataController final : public saving::SaveDataController<BattlePassSaveDataCollection>,
                                           public initializables::IInitializable,
                                           public dependency_injection::IDisposable {
public:
    // Throws std::invalid_argument for two passes with one id.
    BattlePassSaveDataController(std::shared_ptr<BattlePassSaveDataCollection> saveData,
                                 std::vector<std::shared_ptr<const IBattlePassController>> battlePasses,
                                 BattlePassQuestResetHandlersById questResetHandlers);

    void Initialize() override;
    void Dispose() override;

private:
    BattlePassSaveData& Record(const std::string& id) { return SaveData().items[id]; }
    void Mirror(const IBattlePassController& pass);

    InsertionOrderedMap<std::string, std::shared_ptr<const IBattlePassController>> battlePasses_;
    BattlePassQuestResetHandlersById questResetHandlers_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::battle_pass
