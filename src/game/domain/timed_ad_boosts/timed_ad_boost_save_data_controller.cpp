/*
 * Copies active-until times into the save record through one subscription per boost, which
 * Initialize opens and Dispose closes.
 */
#include "game/domain/timed_ad_boosts/timed_ad_boost_save_data_controller.h"

#include <utility>

namespace px::timed_ad_boosts {

TimedAdBoostSaveDataController::TimedAdBoostSaveDataController(
    std::shared_ptr<TimedAdBoostSaveData> saveData, std::shared_ptr<const ITimedAdBoostCollectionController> controller)
    : SaveDataController(std::move(saveData)), controller_(std::move(controller)) {}

void TimedAdBoostSaveDataController::Initialize() {
    for (const auto& [index, boost] : controller_->AdBoosts()) Follow(boost->Config().positionIndex);
    Follow(controller_->FinalAdBoost()->Config().positionIndex);
    SetIsInitialized(true);
}

void TimedAdBoostSaveDataController::Follow(int32_t positionIndex) {
    disposables_ +=
        controller_->GetActiveUntil(positionIndex).Subscribe([this, positionIndex](const DateTimeOffset& until) {
            // Overwrites the entry of this position, so a reactivated boost keeps a single entry.
            // The callbacks hold this controller's raw pointer, so the subscriptions must not
            // outlive it; Dispose ends them.
            OnSaveDataChanged(until, [this, positionIndex](const DateTimeOffset& value) {
                SaveData().activeUntilByPositionIndex.insert_or_assign(positionIndex, value);
            });
        });
}

void TimedAdBoostSaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables_.Clear();
}

}  // namespace px::timed_ad_boosts
