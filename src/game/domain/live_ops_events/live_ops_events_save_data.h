#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "common/saving/record_codec.h"

namespace px::live_ops_events {

struct LiveOpsEventsSaveData {
    // Restart-cycle index of each locally scheduled event, by event id.
    std::map<std::string, int32_t> currentRestartCycleIndexByEventId;

    static constexpr auto Members() {
        return std::tuple{saving::Member("CurrentRestartCycleIndexByEventId",
                                         &LiveOpsEventsSaveData::currentRestartCycleIndexByEventId)};
    }

    bool operator==(const LiveOpsEventsSaveData&) const = default;
};

}  // namespace px::live_ops_events
