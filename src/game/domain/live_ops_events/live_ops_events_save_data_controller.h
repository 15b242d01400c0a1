#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/live_ops_events/live_ops_event_local_active_controller.h"
#include "game/domain/live_ops_events/live_ops_events_save_data.h"

namespace px::live_ops_events {

// Mirrors each local schedule's restart-cycle index into its record, saving at every step. Entries of events
// that are no longer configured stay.
class LiveOpsEventsSaveDataController final : public saving::SaveDataController<LiveOpsEventsSaveData>,
                                              public initializables::IInitializable,
                                              public dependency_injection::IDisposable {
public:
    LiveOpsEventsSaveDataController(std::shared_ptr<LiveOpsEventsSaveData> saveData,
                                    std::vector<std::shared_ptr<const LiveOpsEventLocalActiveController>> schedules);

    void Initialize() override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<const LiveOpsEventLocalActiveController>> schedules_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::live_ops_events
