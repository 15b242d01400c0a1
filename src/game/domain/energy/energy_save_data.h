#pragma once

#include <cstdint>
#include <tuple>

#include "common/saving/record_codec.h"
#include "core/time/date_time.h"

namespace px::energy {

// The energy points, the refill clock and the end of the infinite-energy window. All zero is a player who never
// had energy. Kept in a file of its own, not in the root save record.
struct EnergySaveData {
    int32_t energy = 0;
    DateTimeOffset lastEnergyRefillTime;
    DateTimeOffset infiniteEnergyEndTime;

    static constexpr auto Members() {
        return std::tuple{saving::Member("Energy", &EnergySaveData::energy),
                          saving::Member("LastEnergyRefillTime", &EnergySaveData::lastEnergyRefillTime),
                          saving::Member("InfiniteEnergyEndTime", &EnergySaveData::infiniteEnergyEndTime)};
    }

    bool operator==(const EnergySaveData&) const = default;
};

}  // namespace px::energy
