/*
 * Ties the live spin counters of the wheels to their saved record between Initialize and Dispose.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/lucky_wheel/lucky_wheel_controller.h"
#include "game/domain/lucky_wheel/lucky_wheel_save_data.h"

namespace px::lucky_wheel {

// Mirrors every wheel's two spin counters into its record, saving at each change.
class LuckyWheelSaveDataController final : public saving::SaveDataController<LuckyWheelSaveData>,
                                           public initializables::IInitializable,
                                           public dependency_injection::IDisposable {
public:
    LuckyWheelSaveDataController(std::shared_ptr<LuckyWheelSaveData> saveData,
                                 std::vector<std::shared_ptr<const ILuckyWheelController>> wheels);

    // Each call adds a new set of subscriptions, so call it once before each Dispose.
    void Initialize() override;
    void Dispose() override;

private:
    // Const because the wheels are only read; shared ownership keeps them alive while observed.
    std::vector<std::shared_ptr<const ILuckyWheelController>> wheels_;
    // Its handlers capture this and must not outlive the controller.
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::lucky_wheel
