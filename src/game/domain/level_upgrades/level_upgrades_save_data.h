/*
 * Pairs the map of levels with the name "LevelsPerId" in a static member list, through which
 * generic record code can reach the field without knowing this type.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "common/saving/record_codec.h"

namespace px::level_upgrades {

struct LevelUpgradesSaveData {
    // Level-upgrade configuration id to the level reached.
    std::map<std::string, int32_t> levelsPerId;

    static constexpr auto Members() {
        return std::tuple{saving::Member("LevelsPerId", &LevelUpgradesSaveData::levelsPerId)};
    }

    bool operator==(const LevelUpgradesSaveData&) const = default;
};

}  // namespace px::level_upgrades
