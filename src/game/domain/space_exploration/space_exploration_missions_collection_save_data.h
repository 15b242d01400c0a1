/*
 * Holds the saved form of the exploration feature: one collection record with a nested record for
 * each mission, keyed by position. The fields are plain values with no logic of their own; the
 * Members() tuples tell the record codec which fields to store and in what order.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "common/inventory/inventory_save_data.h"
#include "common/saving/record_codec.h"
#include "core/time/date_time.h"

namespace px::space_exploration {

// Stored with the member lengths 1, 16, 1, 0, 16: position 3 is kept empty.
struct SpaceExplorationMissionSaveData {
    // Read together with isCompleted: false and false is not started, true and false is in
    // progress, false and true is completed.
    bool isInProgress = false;
    DateTimeOffset completionTimestampUtc;
    bool isCompleted = false;
    DateTimeOffset startTimestampUtc;

    // The tuple's order is the stored order. The retired entry holds position 3, so
    // StartTimestampUtc stays at position 4; removing it would move that field to 3 and break the
    // reading of existing saves.
    static constexpr auto Members() {
        return std::tuple{
            saving::Member("IsInProgress", &SpaceExplorationMissionSaveData::isInProgress),
            saving::Member("CompletionTimestampUtc", &SpaceExplorationMissionSaveData::completionTimestampUtc),
            saving::Member("IsCompleted", &SpaceExplorationMissionSaveData::isCompleted),
            saving::Retired("Reserved"),
            saving::Member("StartTimestampUtc", &SpaceExplorationMissionSaveData::startTimestampUtc),
        };
    }

    bool operator==(const SpaceExplorationMissionSaveData&) const = default;
};

struct SpaceExplorationMissionsCollectionSaveData {
    // Keyed by the mission's configured positionIndex, not by its place in the chain's list, so a
    // gap in the positions does no harm.
    std::map<int32_t, SpaceExplorationMissionSaveData> missionsByPositionIndex;
    bool isFeatureStarted = false;
    // The active mission's position; -1 once the chain has ended.
    int32_t activeMissionIndex = 0;
    // The whole amount waiting to be claimed; each change overwrites it, nothing is added to it
    // here.
    int32_t claimableHeroXp = 0;
    // The claimable crafting items.
    inventory::InventorySaveData otherClaimableRewards;
    // Track id to level.
    std::map<std::string, int32_t> rocketUpgradeLevel;

    // The same rule of order holds here: inserting or swapping entries changes the stored layout.
    static constexpr auto Members() {
        using Self = SpaceExplorationMissionsCollectionSaveData;
        return std::tuple{saving::Member("MissionsByPositionIndex", &Self::missionsByPositionIndex),
                          saving::Member("IsFeatureStarted", &Self::isFeatureStarted),
                          saving::Member("ActiveMissionIndex", &Self::activeMissionIndex),
                          saving::Member("ClaimableHeroXp", &Self::claimableHeroXp),
                          saving::Member("OtherClaimableRewards", &Self::otherClaimableRewards),
                          saving::Member("RocketUpgradeLevel", &Self::rocketUpgradeLevel)};
    }

    bool operator==(const SpaceExplorationMissionsCollectionSaveData&) const = default;
};

}  // namespace px::space_exploration
