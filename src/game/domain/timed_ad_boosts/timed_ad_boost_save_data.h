#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "common/saving/record_codec.h"
#include "core/time/date_time.h"

namespace px::timed_ad_boosts {

struct TimedAdBoostSaveData {
    // Boost position to the time its boost runs until.
    std::map<int32_t, DateTimeOffset> activeUntilByPositionIndex;

    static constexpr auto Members() {
        return std::tuple{
            saving::Member("ActiveUntilByPositionIndex", &TimedAdBoostSaveData::activeUntilByPositionIndex)};
    }

    bool operator==(const TimedAdBoostSaveData&) const = default;
};

}  // namespace px::timed_ad_boosts
