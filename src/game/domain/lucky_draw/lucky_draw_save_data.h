#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/saving/record_codec.h"

namespace px::lucky_draw {

struct LuckyDrawSaveData {
    // Board id to the slots claimed in the current cycle, in claim order.
    std::map<std::string, std::vector<int32_t>> claimedSlotsSinceLastEventStartById;

    static constexpr auto Members() {
        return std::tuple{saving::Member("ClaimedSlotsSinceLastEventStartById",
                                         &LuckyDrawSaveData::claimedSlotsSinceLastEventStartById)};
    }

    bool operator==(const LuckyDrawSaveData&) const = default;
};

}  // namespace px::lucky_draw
