/*
 * Stores claim progress by listening to the index alone, and writes index and claim date together
 * so the record does not pair a new index with an old date.
 */
#include "game/domain/daily_login_rewards/daily_login_rewards_save_data_controller.h"

#include <utility>

namespace px::daily_login_rewards {

DailyLoginRewardsSaveDataController::DailyLoginRewardsSaveDataController(
    std::shared_ptr<const IDailyLoginRewardsController> controller, std::shared_ptr<DailyLoginRewardsSaveData> saveData)
    : SaveDataController(std::move(saveData)), controller_(std::move(controller)) {}

void DailyLoginRewardsSaveDataController::Initialize() {
    // Skip(1) drops the value a subscriber receives at once, so Initialize by itself leaves the
    // loaded record as it was.
    index_ = controller_->CurrentRewardIndex().AsObservable().Skip(1).Subscribe([this](int32_t index) {
        OnSaveDataChanged(index, [this](int32_t value) {
            SaveData().currentRewardIndex = value;
            SaveData().lastClaimedDate = controller_->LastClaimedDate();
        });
    });
    SetIsInitialized(true);
}

void DailyLoginRewardsSaveDataController::Dispose() {
    SetIsInitialized(false);
    index_.Dispose();
}

}  // namespace px::daily_login_rewards
