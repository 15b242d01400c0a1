#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/sheets/table.h"
#include "game/domain/claimable_missions/claimable_mission_config.h"
#include "game/domain/space_exploration/space_exploration_mission_config.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_config.h"

namespace px::game {

// The sheet files of the claimable missions and of space exploration, under the content folder.
struct MissionContentFiles {
    static constexpr std::string_view ClaimableMissions = "sheets/missions.csv";
    static constexpr std::string_view ExplorationMissions = "sheets/exploration_missions.csv";
    static constexpr std::string_view ExplorationRocket = "sheets/exploration_rocket.csv";
    static constexpr std::string_view ExplorationRocketUpgrades = "sheets/exploration_rocket_upgrades.csv";
};

// The records of the two mission features.
struct MissionsContent {
    claimable_missions::ClaimableMissionCollectionConfig claimableMissions;
    space_exploration::SpaceExplorationMissionConfigCollection explorationMissions;
    space_exploration::SpaceExplorationMissionRocketConfig rocket;
    // In sheet order.
    std::vector<space_exploration::SpaceExplorationMissionRocketUpgradeConfig> rocketUpgrades;
};

// Reads the four sheets through `read`, which gives the table of a file. Throws sheets::SheetError naming file,
// row and column for a sheet that does not read.
MissionsContent ReadMissionsContent(const std::function<const sheets::Table&(std::string_view file)>& read);

// The assets of the mission content, each keyed as start-up looks it up: the three collections and the rocket
// with an empty Id, every rocket upgrade track by its own Id.
template <class AssetList>
void AddMissionsAssets(const MissionsContent& content, AssetList& assets) {
    assets.template Add<claimable_missions::ClaimableMissionCollectionConfig>({}, content.claimableMissions);
    assets.template Add<space_exploration::SpaceExplorationMissionConfigCollection>({}, content.explorationMissions);
    assets.template Add<space_exploration::SpaceExplorationMissionRocketConfig>({}, content.rocket);
    for (const auto& upgrade : content.rocketUpgrades) {
        assets.template Add<space_exploration::SpaceExplorationMissionRocketUpgradeConfig>(upgrade.id, upgrade);
    }
}

}  // namespace px::game
