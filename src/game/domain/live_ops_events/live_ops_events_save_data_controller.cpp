/*
 * Initialize makes sure each schedule has a record entry and subscribes to its cycle index, so
 * later steps are written under the event's id; Dispose drops those subscriptions.
 */
#include "game/domain/live_ops_events/live_ops_events_save_data_controller.h"

#include <string>
#include <utility>

namespace px::live_ops_events {

LiveOpsEventsSaveDataController::LiveOpsEventsSaveDataController(
    std::shared_ptr<LiveOpsEventsSaveData> saveData,
    std::vector<std::shared_ptr<const LiveOpsEventLocalActiveController>> schedules)
    : SaveDataController(std::move(saveData)), schedules_(std::move(schedules)) {}

void LiveOpsEventsSaveDataController::Initialize() {
    for (const auto& schedule : schedules_) {
        const std::string id = schedule->Config().id;
        // An entry already in the record is kept; only a missing id takes the schedule's current
        // index.
        SaveData().currentRestartCycleIndexByEventId.try_emplace(id, schedule->CurrentRestartCycleIndex().Value());
        // The id is captured by value because the callback outlives this loop pass.
        subscriptions_.Add(schedule->CurrentRestartCycleIndex().Subscribe([this, id](int32_t index) {
            OnSaveDataChanged(index,
                              [this, &id](int32_t value) { SaveData().currentRestartCycleIndexByEventId[id] = value; });
        }));
    }
    SetIsInitialized(true);
}

void LiveOpsEventsSaveDataController::Dispose() {
    subscriptions_.Clear();
    SetIsInitialized(false);
}

}  // namespace px::live_ops_events
