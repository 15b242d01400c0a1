#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/inventory/inventory_item.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/sheets/table.h"

namespace px::battle_pass {

// One reward track: index = level; entry 0 is an empty list, so that the index is the level.
struct BattlePassTrackConfig {
    std::vector<inventory::SerializableInventoryItemCollection> rewardsPerLevel;

    bool operator==(const BattlePassTrackConfig&) const = default;
};

// One pass. Its id also keys its schedule, controller, quest-reset handler and save record. Level 0 is the start
// and pays nothing; levels 1 to N pay on every track, and beyond the last level every further
// repeatableRewardsRequiredProgress points pay the repeatable rewards once more.
struct BattlePassConfig {
    std::string id;
    std::string title;
    std::string icon;
    std::vector<BattlePassTrackConfig> tracks;
    // Cumulative points for each level; entry 0 is 0.
    std::vector<int32_t> requiredProgressPerLevel;
    inventory::SerializableInventoryItemCollection repeatableRewards;
    int32_t repeatableRewardsRequiredProgress = 0;

    // The number of real levels, N.
    int32_t LevelCount() const { return static_cast<int32_t>(requiredProgressPerLevel.size()) - 1; }
    std::span<const inventory::InventoryItem> Rewards(int32_t track, int32_t level) const {
        return tracks.at(static_cast<size_t>(track)).rewardsPerLevel.at(static_cast<size_t>(level)).Items();
    }

    // Throws std::runtime_error with the first rule broken: at least one track, every track as long as the
    // first, the requirements as long as the tracks and rising strictly from a first entry of at least 0.
    void Validate() const;

    bool operator==(const BattlePassConfig&) const = default;
};

using BattlePassConfigs = std::vector<BattlePassConfig>;

// One pass per "Id", its title and icon from "Title" and "Icon" of its first row. Each row is a level:
// "RequiredProgress" (empty cells skipped) and the item list "RewardsTrack{n}.Rewards" of every track n = 0, 1, ...
// up to the first n with no such column. "RepeatableRewards" and "RepeatableRewards.RequiredProgress" come from
// the first row. Throws sheets::SheetError.
BattlePassConfigs ReadBattlePassConfigs(const sheets::Table& table);

}  // namespace px::battle_pass
