/*
 * Links live equipment state to its save record by listening to item levels and claim flags and
 * passing their changes to the saving base class. The controllers it listens to must already hold
 * their restored state at Initialize, since their values are what the record follows from then on.
 */
#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/equipment/equipment_collection_save_data.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/equipment/equipment_set_completion_reward_controller.h"
#include "game/domain/equipment/equipment_set_config.h"

namespace px::equipment {

// Mirrors every item's level and every claim flag into the record once initialised; entries of ids the
// configuration no longer has stay untouched.
class EquipmentCollectionSaveDataController final : public saving::SaveDataController<EquipmentCollectionSaveData>,
                                                    public initializables::IInitializable,
                                                    public dependency_injection::IDisposable {
public:
    EquipmentCollectionSaveDataController(std::shared_ptr<EquipmentCollectionSaveData> saveData,
                                          std::shared_ptr<const EquipmentById> equipment,
                                          std::shared_ptr<const EquipmentSetConfigsById> sets,
                                          std::shared_ptr<IEquipmentSetCompletionRewardController> rewards);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<const EquipmentById> equipment_;
    std::shared_ptr<const EquipmentSetConfigsById> sets_;
    std::shared_ptr<IEquipmentSetCompletionRewardController> rewards_;
    // The callbacks capture this object. Declared last, the bag is destroyed before the shared
    // pointers above, so the sources it listens to are still held at that moment.
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::equipment
