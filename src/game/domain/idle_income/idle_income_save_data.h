#pragma once

#include <tuple>

#include "common/big_numbers/big_double.h"
#include "common/saving/big_double_codecs.h"
#include "common/saving/record_codec.h"
#include "core/time/date_time.h"

namespace px::idle_income {

// The last sampled damage per second and when it was taken. Both members are fixed-size, so the record always
// encodes to 35 bytes; a member absent from the file reads as zero.
struct IdleIncomeSaveData {
    BigDouble lastStoredDps;
    DateTimeOffset lastTrackedTimestamp;

    // A new record: zero damage per second, sampled now.
    static IdleIncomeSaveData New(DateTimeOffset utcNow) {
        return {.lastStoredDps = {}, .lastTrackedTimestamp = utcNow};
    }

    static constexpr auto Members() {
        return std::tuple{saving::Member("LastStoredDps", &IdleIncomeSaveData::lastStoredDps),
                          saving::Member("LastTrackedTimestamp", &IdleIncomeSaveData::lastTrackedTimestamp)};
    }

    bool operator==(const IdleIncomeSaveData&) const = default;
};

}  // namespace px::idle_income
