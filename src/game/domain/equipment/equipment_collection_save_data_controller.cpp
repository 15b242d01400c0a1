/*
 * Copies equipment levels and reward claims from the live controllers into the save record as they
 * change. Initialize fills in entries the record lacks while it subscribes to each item and set,
 * then raises the initialized flag; Dispose lowers the flag and drops the subscriptions. Nothing
 * is written back to the controllers here.
 */
#include "game/domain/equipment/equipment_collection_save_data_controller.h"

#include <string>
#include <utility>

namespace px::equipment {

EquipmentCollectionSaveDataController::EquipmentCollectionSaveDataController(
    std::shared_ptr<EquipmentCollectionSaveData> saveData, std::shared_ptr<const EquipmentById> equipment,
    std::shared_ptr<const EquipmentSetConfigsById> sets,
    std::shared_ptr<IEquipmentSetCompletionRewardController> rewards)
    : SaveDataController(std::move(saveData)),
      equipment_(std::move(equipment)),
      sets_(std::move(sets)),
      rewards_(std::move(rewards)) {}

void EquipmentCollectionSaveDataController::Initialize() {
    for (const auto& [id, item] : *equipment_) {
        // Adds only what is absent: a saved level of 3 stays 3, while an item new to the
        // configuration starts at 0.
        SaveData().equipmentLevels.try_emplace(id, 0);
        subscriptions_ += item->Level().Subscribe([this, id](int32_t level) {
            OnSaveDataChanged(level, [this, &id](int32_t value) { SaveData().equipmentLevels[id] = value; });
        });
    }
    for (const auto& [id, set] : *sets_) {
        SaveData().hasClaimedSetCompletionRewards.try_emplace(id, false);
        subscriptions_ += rewards_->GetHasClaimedRewardForSet(id).Subscribe([this, id](bool claimed) {
            OnSaveDataChanged(claimed,
                              [this, &id](bool value) { SaveData().hasClaimedSetCompletionRewards[id] = value; });
        });
    }
    subscriptions_ += rewards_->HasClaimedAllSetCompletionReward().Subscribe([this](bool claimed) {
        OnSaveDataChanged(claimed, [this](bool value) { SaveData().hasClaimedAllSetCompletionReward = value; });
    });
    // Raised last, when every entry exists and every source is subscribed.
    SetIsInitialized(true);
}

void EquipmentCollectionSaveDataController::Dispose() {
    SetIsInitialized(false);
    subscriptions_.Clear();
}

}  // namespace px::equipment
