#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "common/saving/record_codec.h"

namespace px::claimable_missions {

// Completion is not saved per mission: only the active position tells how far the player has come.
struct ClaimableMissionSaveData {
    int32_t activeMissionIndex = 0;
    // Never written by the game; carried as it was loaded.
    std::map<std::string, bool> claimableMissions;

    static constexpr auto Members() {
        return std::tuple{saving::Member("ActiveMissionIndex", &ClaimableMissionSaveData::activeMissionIndex),
                          saving::Member("ClaimableMissions", &ClaimableMissionSaveData::claimableMissions)};
    }

    bool operator==(const ClaimableMissionSaveData&) const = default;
};

}  // namespace px::claimable_missions
