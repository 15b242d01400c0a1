#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "common/saving/record_codec.h"

namespace px::lucky_wheel {

// Spins used in the current cycle, by wheel id. Position 0 is kept empty.
struct LuckyWheelSaveData {
    std::map<std::string, int32_t> adSpinCountById;
    std::map<std::string, int32_t> freeSpinCountById;

    static constexpr auto Members() {
        return std::tuple{saving::Retired("Unused"),
                          saving::Member("AdSpinCountById", &LuckyWheelSaveData::adSpinCountById),
                          saving::Member("FreeSpinCountById", &LuckyWheelSaveData::freeSpinCountById)};
    }

    bool operator==(const LuckyWheelSaveData&) const = default;
};

}  // namespace px::lucky_wheel
