/*
 * Copies the chain's position into the save record through one subscription that lives from
 * Initialize to Dispose.
 */
#include "game/domain/claimable_missions/claimable_mission_save_data_controller.h"

#include <utility>

namespace px::claimable_missions {

ClaimableMissionSaveDataController::ClaimableMissionSaveDataController(
    std::shared_ptr<ClaimableMissionSaveData> saveData,
    std::shared_ptr<const IClaimableMissionCollectionController> chain)
    : SaveDataController(std::move(saveData)), chain_(std::move(chain)) {}

void ClaimableMissionSaveDataController::Initialize() {
    index_ = chain_->ActiveMissionIndex().Subscribe([this](int32_t index) {
        // There is no Skip here, unlike in the daily login counterpart, so the position held at
        // Initialize is written as well as later ones.
        OnSaveDataChanged(index, [this](int32_t value) { SaveData().activeMissionIndex = value; });
    });
    SetIsInitialized(true);
}

void ClaimableMissionSaveDataController::Dispose() {
    SetIsInitialized(false);
    index_.Dispose();
}

}  // namespace px::claimable_missions
