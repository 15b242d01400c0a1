#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/energy/energy_save_data.h"
#include "game/domain/energy/energy_system.h"

namespace px::energy {

// Mirrors the points, the refill clock and the window's end into the record, from their current values on.
class EnergySaveDataController final : public saving::SaveDataController<EnergySaveData>,
                                       public initializables::IInitializable,
                                       public dependency_injection::IDisposable {
public:
    EnergySaveDataController(std::shared_ptr<EnergySaveData> saveData, std::shared_ptr<const IEnergySystem> energy);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<const IEnergySystem> energySystem_;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::energy
