#pragma once

#include <memory>
#include <string>

#include "common/dependency_injection/bootstrapping_container.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/live_ops_events/live_ops_event_controller.h"

// Live operations and the daily login rewards, which the normal start-up leaves out. A start-up that offers them
// calls InstallLiveOps once everything the features take is bound (the time provider, the inventory, the reward
// pop-up, the ad placements, the configuration records) and InstallDailyLoginRewards beside it. Every schedule is
// bound under its id; each feature under its interface and id, paired with a schedule of the same id. The
// container's initialization passes start them, so they are installed before those passes run.
namespace px::game {

void InstallLiveOps(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save);
void InstallLuckyWheel(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save);
// The battle pass with its quests, their reset handler and its save mirror; quests need a bound condition factory.
void InstallBattlePasses(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save);
void InstallRandomShops(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save);
void InstallLuckyDraw(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save);
void InstallDailyLoginRewards(dependency_injection::BootstrappingContainer& container,
                              const game_save::GameSaveData& save);

// The schedule of the feature bound under `id`, placed from the saved restart cycle.
void BindLiveOpsSchedule(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save,
                         const std::string& id, std::shared_ptr<live_ops_events::ILiveOpsEventController> feature);

}  // namespace px::game
