/*
 * Stores each upgrade's level in levelsPerId under its config id; the constructor does the
 * subscribing, and Initialize only raises the initialized flag.
 */
#include "game/domain/game_save/level_upgrades_save_data_controller.h"

#include <string>
#include <utility>

namespace px::game_save {

LevelUpgradesSaveDataController::LevelUpgradesSaveDataController(
    std::shared_ptr<level_upgrades::LevelUpgradesSaveData> saveData,
    const std::vector<level_upgrades::LevelUpgradePtr>& upgrades)
    : SaveDataController(std::move(saveData)) {
    for (const auto& upgrade : upgrades) {
        // The id is copied into the callback, which runs long after the borrowed upgrades list may
        // be gone.
        disposables_ += upgrade->CurrentLevel().Subscribe([this, id = upgrade->Config().id](int32_t level) {
            OnSaveDataChanged(level, [this, &id](int32_t value) { SaveData().levelsPerId[id] = value; });
        });
    }
}

void LevelUpgradesSaveDataController::Initialize() {
    SetIsInitialized(true);
}

void LevelUpgradesSaveDataController::Dispose() {
    disposables_.Clear();
    SetIsInitialized(false);
}

}  // namespace px::game_save
