/*
 * Turns each item of the mission table into one config, reading the cells by column name.
 */
#include "game/domain/space_exploration/space_exploration_mission_config.h"

#include "common/sheets/common_cells.h"

namespace px::space_exploration {

SpaceExplorationMissionConfigCollection ReadSpaceExplorationMissionConfigCollection(const sheets::Table& table) {
    SpaceExplorationMissionConfigCollection collection;
    for (const auto& [key, item] : table.GetTableItems("PositionIndex")) {
        // The position comes from the item's own cell, not from `key`. Nothing is sorted here; the
        // collection controller orders the missions by position itself.
        collection.configs.push_back({
            .positionIndex = item.Get<int32_t>("PositionIndex"),
            .displayName = item.Get<std::string>("DisplayName"),
            .missionDuration = item.Get<BigDouble>("MissionDuration"),
            .completionRewards = item.Get<inventory::SerializableInventoryItemCollection>("CompletionRewards"),
            .heroXpReward = item.Get<int32_t>("HeroXpReward"),
        });
    }
    return collection;
}

}  // namespace px::space_exploration
