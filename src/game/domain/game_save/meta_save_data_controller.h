#pragma once

#include <cstdint>
#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "common/session_management/session_provider.h"
#include "core/rx/observable.h"
#include "core/rx/subscription.h"
#include "game/domain/game_save/meta_save_data.h"

namespace px::game_save {

// Mirrors the session count and start time into the meta record, and adds each rewarded ad watched in this run
// to its total. The watched-ads count emits its current value when subscribed, then each change; the counter must
// start at the saved total.
class MetaSaveDataController final : public saving::SaveDataController<MetaSaveData>,
                                     public initializables::IInitializable,
                                     public dependency_injection::IDisposable {
public:
    MetaSaveDataController(std::shared_ptr<MetaSaveData> saveData, rx::Observable<int32_t> watchedAdsCount,
                           std::shared_ptr<const session_management::ISessionProvider> sessionProvider);

    void Initialize() override;
    void Dispose() override;
    void OnAdWatched(int32_t count);

private:
    rx::Observable<int32_t> watchedAdsCount_;
    std::shared_ptr<const session_management::ISessionProvider> sessionProvider_;
    int32_t lastWatchedAdsCount_ = 0;
    bool hasWatchedAdsCount_ = false;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::game_save
