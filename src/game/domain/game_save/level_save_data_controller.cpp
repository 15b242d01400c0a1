/*
 * Feeds the level record through subscriptions that live in one bag. Each notification is passed
 * to OnSaveDataChanged together with a small writer that stores that one value. Initialize first
 * makes sure every building has its entries, then subscribes, and Dispose ends the updates.
 */
#include "game/domain/game_save/level_save_data_controller.h"

#include <string>
#include <utility>

#include "game/domain/ships/sanctuary_building.h"

namespace px::game_save {

LevelSaveDataController::LevelSaveDataController(std::shared_ptr<levels::LevelSaveData> saveData,
                                                 ships::BuildingsById buildings,
                                                 std::shared_ptr<const target::IMorvantisController> target,
                                                 std::shared_ptr<const levels::ILevelController> levelController)
    : SaveDataController(std::move(saveData)),
      buildings_(std::move(buildings)),
      target_(std::move(target)),
      levelController_(std::move(levelController)) {}

void LevelSaveDataController::Initialize() {
    disposables_ += target_->CurrentHealth().Subscribe([this](const BigDouble& health) {
        OnSaveDataChanged(health,
                          [this](const BigDouble& value) { SaveData().morvantisHealth = ToSaveableBigNumber(value); });
    });
    disposables_ += levelController_->CurrentLevel().Subscribe(
        [this](int level) { OnSaveDataChanged(level, [this](int value) { SaveData().level = value; }); });
    for (const auto& [id, building] : buildings_) {
        // try_emplace adds the zero only where the id is missing, so a loaded tier of 3 is not
        // reset here.
        SaveData().buildingTiers.try_emplace(id, 0);
        SaveData().buildingPrestigeLevels.try_emplace(id, 0);
        // The callback outlives this loop pass, so it keeps its own copy of the id.
        disposables_ += building->Tier().Subscribe([this, id](int32_t tier) {
            OnSaveDataChanged(tier, [this, &id](int32_t value) { SaveData().buildingTiers[id] = value; });
        });
        disposables_ += building->PrestigeLevel().Subscribe([this, id](int32_t level) {
            OnSaveDataChanged(level, [this, &id](int32_t value) { SaveData().buildingPrestigeLevels[id] = value; });
        });
        // The cast gives null for a building that is not a sanctuary, which then has no selection
        // to follow.
        if (const auto* sanctuary = dynamic_cast<const ships::ISanctuaryBuilding*>(building.get())) {
            disposables_ += sanctuary->SelectedLevelUpgrade().Subscribe([this](const ships::LevelUpgradePtr& upgrade) {
                // With nothing selected, the id already in the record stays as it is.
                if (!upgrade) return;
                OnSaveDataChanged(upgrade->Config().id,
                                  [this](const std::string& value) { SaveData().selectedSanctuaryUpgradeId = value; });
            });
        }
    }
    // Raised last, once every source is subscribed; Dispose lowers it before it drops them.
    SetIsInitialized(true);
}

void LevelSaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables_.Clear();
}

}  // namespace px::game_save
