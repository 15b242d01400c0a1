#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"
#include "game/domain/claimable_missions/claimable_mission_save_data.h"

namespace px::claimable_missions {

// Mirrors the chain's position into its record. The position is no save trigger: it reaches the file with the
// next regular write.
class ClaimableMissionSaveDataController final : public saving::SaveDataController<ClaimableMissionSaveData>,
                                                 public initializables::IInitializable,
                                                 public dependency_injection::IDisposable {
public:
    ClaimableMissionSaveDataController(std::shared_ptr<ClaimableMissionSaveData> saveData,
                                       std::shared_ptr<const IClaimableMissionCollectionController> chain);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<const IClaimableMissionCollectionController> chain_;
    rx::Subscription index_;
};

}  // namespace px::claimable_missions
