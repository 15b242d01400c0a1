#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"
#include "core/time/date_time.h"
#include "core/time/time_span.h"

namespace px::live_ops_events {

// One locally configured schedule: a UTC window that may repeat after a pause.
struct LiveOpsEventLocalConfig {
    std::string id;
    int64_t startTimeTimestampUTCSeconds = 0;
    int64_t endTimeTimestampUTCSeconds = 0;
    bool restartWhenOver = false;
    int64_t restartWaitTimeSeconds = 0;

    // UTC instants.
    DateTime StartTime() const { return FromUnixSeconds(startTimeTimestampUTCSeconds); }
    DateTime EndTime() const { return FromUnixSeconds(endTimeTimestampUTCSeconds); }
    TimeSpan RestartWaitTime() const { return TimeSpan(restartWaitTimeSeconds * TimeSpan::TicksPerSecond); }
    TimeSpan WindowDuration() const { return EndTime() - StartTime(); }
    // One window plus the pause after it.
    TimeSpan CycleDuration() const { return WindowDuration() + RestartWaitTime(); }

    bool operator==(const LiveOpsEventLocalConfig&) const = default;

private:
    static DateTime FromUnixSeconds(int64_t seconds) { return DateTime::FromUnixMilliseconds(seconds * 1000); }
};

using LiveOpsEventLocalConfigs = std::vector<LiveOpsEventLocalConfig>;
using LiveOpsEventConfigCollectionReactiveAsset = reactive_assets::ReactiveAsset<LiveOpsEventLocalConfigs>;

// One schedule per "Id", in sheet order. Throws sheets::SheetError naming the cell that does not read.
LiveOpsEventLocalConfigs ReadLiveOpsEventLocalConfigs(const sheets::Table& table);

}  // namespace px::live_ops_events
