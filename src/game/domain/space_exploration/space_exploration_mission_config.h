#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/sheets/table.h"

namespace px::space_exploration {

// One mission of the exploration chain.
struct SpaceExplorationMissionConfig {
    // The place in the chain, from 1 up, unique; also the mission's binding key and save key.
    int32_t positionIndex = 0;
    std::string displayName;
    // Seconds at a rocket speed of 1 or less.
    BigDouble missionDuration;
    // Crafting items and "random-crafting-item" only: the claimable store holds nothing else.
    inventory::SerializableInventoryItemCollection completionRewards;
    int32_t heroXpReward = 0;

    bool operator==(const SpaceExplorationMissionConfig&) const = default;
};

// The missions in sheet order.
struct SpaceExplorationMissionConfigCollection {
    std::vector<SpaceExplorationMissionConfig> configs;

    bool operator==(const SpaceExplorationMissionConfigCollection&) const = default;
};

// Reads the mission sheet: one mission per item of the column "PositionIndex", with "DisplayName",
// "MissionDuration" (seconds, a big number), "HeroXpReward" and the item list "CompletionRewards". Throws
// sheets::SheetError, naming file, row and column, for a cell that does not read.
SpaceExplorationMissionConfigCollection ReadSpaceExplorationMissionConfigCollection(const sheets::Table& table);

}  // namespace px::space_exploration
