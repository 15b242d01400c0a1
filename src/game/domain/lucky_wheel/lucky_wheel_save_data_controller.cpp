/*
 * Copies the wheels' ad and free spin counts into the save record under each wheel's id.
 * Initialize first makes sure both entries exist, then subscribes to the counters. Nothing here
 * writes back to a wheel.
 */
#include "game/domain/lucky_wheel/lucky_wheel_save_data_controller.h"

#include <string>
#include <utility>

namespace px::lucky_wheel {

LuckyWheelSaveDataController::LuckyWheelSaveDataController(
    std::shared_ptr<LuckyWheelSaveData> saveData, std::vector<std::shared_ptr<const ILuckyWheelController>> wheels)
    : SaveDataController(std::move(saveData)), wheels_(std::move(wheels)) {}

void LuckyWheelSaveDataController::Initialize() {
    for (const auto& wheel : wheels_) {
        const std::string id = wheel->Config().id;
        // Fills only missing entries with the current counts; this step does not replace a stored
        // count.
        SaveData().adSpinCountById.try_emplace(id, wheel->AdSpinCount().Value());
        SaveData().freeSpinCountById.try_emplace(id, wheel->FreeSpinCount().Value());
        // The id is captured by value because the handler outlives this loop pass.
        subscriptions_.Add(wheel->AdSpinCount().Subscribe([this, id](int32_t count) {
            OnSaveDataChanged(count, [this, &id](int32_t value) { SaveData().adSpinCountById[id] = value; });
        }));
        subscriptions_.Add(wheel->FreeSpinCount().Subscribe([this, id](int32_t count) {
            OnSaveDataChanged(count, [this, &id](int32_t value) { SaveData().freeSpinCountById[id] = value; });
        }));
    }
    SetIsInitialized(true);
}

void LuckyWheelSaveDataController::Dispose() {
    // Stops the updates; the counts already recorded stay.
    subscriptions_.Clear();
    SetIsInitialized(false);
}

}  // namespace px::lucky_wheel
