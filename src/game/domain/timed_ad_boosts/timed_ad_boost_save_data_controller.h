#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_save_data.h"

namespace px::timed_ad_boosts {

// Mirrors every boost's active-until instant into the record, the row's first and then the final boost's, from
// the current values on: after start-up the record holds one entry per boost. Its changes wait for the next timed
// write of the save file.
class TimedAdBoostSaveDataController final : public saving::SaveDataController<TimedAdBoostSaveData>,
                                             public initializables::IInitializable,
                                             public dependency_injection::IDisposable {
public:
    TimedAdBoostSaveDataController(std::shared_ptr<TimedAdBoostSaveData> saveData,
                                   std::shared_ptr<const ITimedAdBoostCollectionController> controller);

    void Initialize() override;
    void Dispose() override;

private:
    void Follow(int32_t positionIndex);

    std::shared_ptr<const ITimedAdBoostCollectionController> controller_;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::timed_ad_boosts
