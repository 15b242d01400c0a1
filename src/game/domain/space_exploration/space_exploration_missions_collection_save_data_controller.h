#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_upgrade.h"
#include "game/domain/space_exploration/space_exploration_missions_collection_save_data.h"

namespace px::space_exploration {

// Mirrors the chain, every mission and every rocket upgrade track into the exploration record, each value at once
// and at every change. Entries of missions or tracks no longer configured stay as they are. The claimable crafting
// items have their own inventory save controller over the record's OtherClaimableRewards.
class SpaceExplorationMissionsCollectionSaveDataController final
    : public saving::SaveDataController<SpaceExplorationMissionsCollectionSaveData>,
      public initializables::IInitializable,
      public dependency_injection::IDisposable {
public:
    SpaceExplorationMissionsCollectionSaveDataController(
        std::shared_ptr<SpaceExplorationMissionsCollectionSaveData> saveData,
        std::shared_ptr<const ISpaceExplorationMissionCollectionController> chain,
        std::shared_ptr<const RocketUpgradesById> rocketUpgrades);

    void Initialize() override;
    void Dispose() override;

private:
    template <typename T, typename Assign>
    void Mirror(const rx::ReadOnlyProperty<T>& value, Assign assign);

    std::shared_ptr<const ISpaceExplorationMissionCollectionController> chain_;
    std::shared_ptr<const RocketUpgradesById> rocketUpgrades_;
    rx::SubscriptionBag mirrors_;
};

}  // namespace px::space_exploration
