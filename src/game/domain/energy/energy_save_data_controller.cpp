/*
 * Copies energy values from the running system into the save record. Initialize subscribes to
 * three properties, and each callback hands its value and a small setter to OnSaveDataChanged of
 * the base class. Dispose ends the copying.
 */
#include "game/domain/energy/energy_save_data_controller.h"

#include <utility>

namespace px::energy {

EnergySaveDataController::EnergySaveDataController(std::shared_ptr<EnergySaveData> saveData,
                                                   std::shared_ptr<const IEnergySystem> energy)
    : SaveDataController(std::move(saveData)), energySystem_(std::move(energy)) {}

void EnergySaveDataController::Initialize() {
    disposables_ += energySystem_->Energy().Subscribe(
        [this](int32_t value) { OnSaveDataChanged(value, [this](int32_t points) { SaveData().energy = points; }); });
    disposables_ += energySystem_->LastEnergyRefillTime().Subscribe([this](const DateTimeOffset& value) {
        OnSaveDataChanged(value, [this](const DateTimeOffset& time) { SaveData().lastEnergyRefillTime = time; });
    });
    disposables_ += energySystem_->InfiniteEnergyEndTime().Subscribe([this](const DateTimeOffset& value) {
        OnSaveDataChanged(value, [this](const DateTimeOffset& time) { SaveData().infiniteEnergyEndTime = time; });
    });
    // Set last, so the controller counts as initialised only when all three subscriptions are in
    // place.
    SetIsInitialized(true);
}

void EnergySaveDataController::Dispose() {
    // The callbacks hold this and must be gone before the controller is.
    disposables_.Clear();
    SetIsInitialized(false);
}

}  // namespace px::energy
