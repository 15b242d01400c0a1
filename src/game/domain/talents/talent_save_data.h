#pragma once

#include <map>
#include <string>
#include <tuple>

#include "common/saving/record_codec.h"

namespace px::talents {

struct TalentSaveData {
    // Talent id to unlocked. Ids the configuration no longer has are kept as they are.
    std::map<std::string, bool> unlockedTalents;

    static constexpr auto Members() {
        return std::tuple{saving::Member("UnlockedTalents", &TalentSaveData::unlockedTalents)};
    }

    bool operator==(const TalentSaveData&) const = default;
};

}  // namespace px::talents
