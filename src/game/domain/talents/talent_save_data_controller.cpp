/*
 * Subscribes to each talent's unlocked flag and passes every value received to OnSaveDataChanged,
 * with a lambda that writes it into the record.
 */
#include "game/domain/talents/talent_save_data_controller.h"

#include <string>
#include <utility>

namespace px::talents {

TalentSaveDataController::TalentSaveDataController(std::shared_ptr<TalentSaveData> saveData,
                                                   std::shared_ptr<ITalentCollectionController> talents)
    : SaveDataController(std::move(saveData)), talents_(std::move(talents)) {}

void TalentSaveDataController::Initialize() {
    for (const auto& [id, talent] : talents_->AllTalents()) {
        // The id is captured by value because the callback can run long after the loop's
        // references are gone.
        subscriptions_ += talent->IsUnlocked().Subscribe([this, id = talent->Config().id](bool isUnlocked) {
            OnSaveDataChanged(isUnlocked, [this, &id](bool value) { SaveData().unlockedTalents[id] = value; });
        });
    }
    SetIsInitialized(true);
}

void TalentSaveDataController::Dispose() {
    subscriptions_.Clear();
    SetIsInitialized(false);
}

}  // namespace px::talents
