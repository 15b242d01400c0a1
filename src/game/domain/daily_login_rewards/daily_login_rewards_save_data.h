#pragma once

#include <cstdint>
#include <tuple>

#include "common/saving/record_codec.h"
#include "core/time/date_time.h"

namespace px::daily_login_rewards {

struct DailyLoginRewardsSaveData {
    int32_t currentRewardIndex = 0;
    // Local time of the last stamp; the zero timestamp in a new record.
    DateTimeOffset lastClaimedDate;

    static constexpr auto Members() {
        return std::tuple{saving::Member("CurrentRewardIndex", &DailyLoginRewardsSaveData::currentRewardIndex),
                          saving::Member("LastClaimedDate", &DailyLoginRewardsSaveData::lastClaimedDate)};
    }

    bool operator==(const DailyLoginRewardsSaveData&) const = default;
};

}  // namespace px::daily_login_rewards
