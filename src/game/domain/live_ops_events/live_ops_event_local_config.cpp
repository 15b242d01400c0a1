/*
 * Turns the schedule sheet into one config per "Id" item; times stay in raw seconds, and the
 * config struct converts them on demand.
 */
#include "game/domain/live_ops_events/live_ops_event_local_config.h"

#include "common/sheets/common_cells.h"

namespace px::live_ops_events {

LiveOpsEventLocalConfigs ReadLiveOpsEventLocalConfigs(const sheets::Table& table) {
    LiveOpsEventLocalConfigs configs;
    for (const auto& [key, item] : table.GetTableItems("Id")) {
        // Every cell is read with Get, so one unreadable cell fails the whole load.
        configs.push_back({
            .id = item.Get<std::string>("Id"),
            .startTimeTimestampUTCSeconds = item.Get<int64_t>("StartTimestampInSeconds"),
            .endTimeTimestampUTCSeconds = item.Get<int64_t>("EndTimestampInSeconds"),
            .restartWhenOver = item.Get<bool>("RestartWhenOver"),
            .restartWaitTimeSeconds = item.Get<int64_t>("RestartWaitTimeInSeconds"),
        });
    }
    return configs;
}

}  // namespace px::live_ops_events
