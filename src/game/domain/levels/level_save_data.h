#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "common/big_numbers/saveable_big_double.h"
#include "common/saving/big_double_codecs.h"
#include "common/saving/record_codec.h"

namespace px::levels {

// The core battle's state. Positions 0 and 1 are retired and always stored empty.
struct LevelSaveData {
    // Building id to tier.
    std::map<std::string, int32_t> buildingTiers;
    // 0 until a level has started.
    int32_t level = 0;
    // Missing reads as zero health.
    std::optional<SaveableBigDouble> morvantisHealth;
    std::optional<std::string> selectedSanctuaryUpgradeId;
    // Building id to prestige level.
    std::map<std::string, int32_t> buildingPrestigeLevels;

    static constexpr auto Members() {
        return std::tuple{saving::Retired("Retired0"),
                          saving::Retired("Retired1"),
                          saving::Member("BuildingTiers", &LevelSaveData::buildingTiers),
                          saving::Member("Level", &LevelSaveData::level),
                          saving::Member("MorvantisHealth", &LevelSaveData::morvantisHealth),
                          saving::Member("SelectedSanctuaryUpgradeId", &LevelSaveData::selectedSanctuaryUpgradeId),
                          saving::Member("BuildingPrestigeLevels", &LevelSaveData::buildingPrestigeLevels)};
    }

    bool operator==(const LevelSaveData&) const = default;
};

}  // namespace px::levels
