/*
 * Fills MissionsContent from the claimable mission sheet and the three exploration sheets, handing
 * each table to its feature's reader. The sheets are read one by one, and an exception from any of
 * them discards the whole content.
 */
#include "game/bootstrapping/game_content_missions.h"

namespace px::game {

MissionsContent ReadMissionsContent(const std::function<const sheets::Table&(std::string_view file)>& read) {
    MissionsContent content;
    content.claimableMissions =
        claimable_missions::ReadClaimableMissionCollectionConfig(read(MissionContentFiles::ClaimableMissions));
    content.explorationMissions =
        space_exploration::ReadSpaceExplorationMissionConfigCollection(read(MissionContentFiles::ExplorationMissions));
    content.rocket =
        space_exploration::ReadSpaceExplorationMissionRocketConfig(read(MissionContentFiles::ExplorationRocket));
    content.rocketUpgrades = space_exploration::ReadSpaceExplorationMissionRocketUpgradeConfigs(
        read(MissionContentFiles::ExplorationRocketUpgrades));
    return content;
}

}  // namespace px::game
