#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/talents/talent_collection_controller.h"
#include "game/domain/talents/talent_save_data.h"

namespace px::talents {

// Mirrors every talent's unlocked flag into the record, from Initialize on: bind it after the collection, so that
// the tree is built when it initializes. Entries of ids the tree no longer has stay as they are.
class TalentSaveDataController final : public saving::SaveDataController<TalentSaveData>,
                                       public initializables::IInitializable,
                                       public dependency_injection::IDisposable {
public:
    TalentSaveDataController(std::shared_ptr<TalentSaveData> saveData,
                             std::shared_ptr<ITalentCollectionController> talents);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<ITalentCollectionController> talents_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::talents
