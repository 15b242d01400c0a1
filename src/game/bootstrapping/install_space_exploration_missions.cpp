/*
 * Builds the space exploration feature from its configurations and the saved record, and binds
 * each piece in the container. Data flows one way: the stats feed the upgrades and the rocket, the
 * rocket speed feeds the missions, and the missions, the inventory and a separate collection of
 * claimable rewards feed the collection controller. The two save data controllers come last
 * because they take objects built in the earlier steps, and they share ownership of the save
 * record.
 */
#include <memory>
#include <string>
#include <utility>

#include "common/crafting_rarities/random_equipment_crafting_item_handler.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_save_data.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/time_provider/time_provider.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_config.h"
#include "game/domain/space_exploration/space_exploration_mission_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_config.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_upgrade.h"
#include "game/domain/space_exploration/space_exploration_missions_collection_save_data_controller.h"

namespace px::game {

namespace {

constexpr std::string_view ClaimableRewardsSaveKey = "SpaceExplorationMissions";

}  // namespace

// The upgrades and the rocket are bound before the missions so that their stat contributions are in force when a
// mission restored in progress re-times itself at initialization.
void BootstrapProjectInternal::InstallSpaceExplorationMissions() {
    using namespace space_exploration;
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    // A reference into the record, not a copy. The lookups below use find, so an id or position
    // without a saved entry adds nothing to the record.
    SpaceExplorationMissionsCollectionSaveData& saved = *saveData_->spaceExplorationMissionsSaveData;
    auto stats = std::make_shared<StatsById>();
    for (const auto& [id, stat] : GetAllWithId<std::string, processing_pipelines::IProcessingPipelineStat>()) {
        stats->emplace(id, stat);
    }

    auto upgrades = std::make_shared<RocketUpgradesById>();
    for (const auto& [id, config] : GetAllWithId<std::string, SpaceExplorationMissionRocketUpgradeConfig>()) {
        // An upgrade without a saved level starts at 0, so a new game or a newly added
        // configuration needs no entry in the record.
        const auto level = saved.rocketUpgradeLevel.find(id);
        // What Bind returns goes into the map, so the upgrade can be reached both by its own key
        // and through the map bound below.
        upgrades->TryAdd(id,
                         Bind<ISpaceExplorationMissionRocketUpgrade>(
                             std::make_shared<SpaceExplorationMissionRocketUpgrade>(
                                 config, inventory, stats, level == saved.rocketUpgradeLevel.end() ? 0 : level->second),
                             BindingKey(id)));
    }
    Bind<RocketUpgradesById>(upgrades);
    Bind<ISpaceExplorationMissionRocket>(
        std::make_shared<SpaceExplorationMissionRocket>(Get<SpaceExplorationMissionRocketConfig>(), stats, inventory));

    const auto timeProvider = Get<time_provider::ITimeProvider>();
    const auto speedStat = Get<processing_pipelines::ProcessingPipelineStatProperty<BigDouble>>(
        BindingKey(ids::ProcessingPipelineIds::SpaceExplorationMissionRocketSpeed));
    // An aliasing pointer: it points at the property's read-only view but shares ownership of the
    // property itself, so the view stays alive as long as a mission holds it.
    const std::shared_ptr<const rx::ReadOnlyProperty<BigDouble>> speed(speedStat, &speedStat->AsReadOnly());
    const auto configs = Get<SpaceExplorationMissionConfigCollection>();
    MissionsByPosition missions;
    for (const SpaceExplorationMissionConfig& config : configs->configs) {
        SpaceExplorationMissionController::SavedState state;
        // Progress is matched by position index, not by the place in the configuration list: a
        // mission with positionIndex 3 takes the entry saved under 3 wherever it is listed.
        // Changing an index in the configuration therefore gives the mission another entry's
        // progress. Without an entry the state keeps its defaults.
        if (const auto found = saved.missionsByPositionIndex.find(config.positionIndex);
            found != saved.missionsByPositionIndex.end()) {
            state = {.isInProgress = found->second.isInProgress,
                     .completionTimestampUtc = found->second.completionTimestampUtc,
                     .startTimestampUtc = found->second.startTimestampUtc,
                     .isCompleted = found->second.isCompleted};
        }
        // The configuration pointer aliases the whole collection, which stays alive as long as the
        // mission does. This depends on the loop variable being a reference into configs->configs;
        // with a copy per iteration the pointer would dangle.
        missions.TryAdd(
            config.positionIndex,
            Bind<ISpaceExplorationMissionController>(
                std::make_shared<SpaceExplorationMissionController>(
                    std::shared_ptr<const SpaceExplorationMissionConfig>(configs, &config), timeProvider, speed, state),
                BindingKey(config.positionIndex)));
    }
    // The container gets a copy of the map, because the original is moved into the collection
    // controller below. Both maps refer to the same mission controllers.
    Bind<MissionsByPosition>(std::make_shared<MissionsByPosition>(missions));

    // The equipment's start-up step binds the handler that seeds the rarity weights; until it is installed the
    // missions seed their own.
    if (!HasValue<crafting_rarities::IRandomEquipmentCraftingItemHandler>()) {
        auto statProperties = std::make_shared<crafting_rarities::StatPropertiesById>();
        for (const auto& [id, property] : *Get<StatPropertiesById>()) statProperties->emplace(id, property);
        Bind<crafting_rarities::IRandomEquipmentCraftingItemHandler>(
            std::make_shared<crafting_rarities::RandomEquipmentCraftingItemHandler>(
                std::move(statProperties), std::make_shared<crafting_rarities::EquipmentCraftingItemRarities>(
                                               settings_.equipmentCraftingItemRarityConfigs)));
    }

    // Claimable rewards sit in a collection of their own, apart from the player's inventory. The
    // same object goes to the collection controller and to the inventory save data controller, so
    // both work on one set of rewards.
    const auto claimable =
        std::make_shared<inventory::InventoryItemCollection>(RestoreClaimableRewards(saved.otherClaimableRewards));
    const auto chain = Bind<ISpaceExplorationMissionCollectionController>(
        std::make_shared<SpaceExplorationMissionCollectionController>(
            std::move(missions), inventory,
            SpaceExplorationMissionCollectionController::SavedState{.activeMissionIndex = saved.activeMissionIndex,
                                                                    .isFeatureStarted = saved.isFeatureStarted,
                                                                    .claimableHeroXp = saved.claimableHeroXp},
            claimable, Get<crafting_rarities::IRandomEquipmentCraftingItemHandler>()));
    Bind<SpaceExplorationMissionsCollectionSaveDataController>(
        std::make_shared<SpaceExplorationMissionsCollectionSaveDataController>(
            saveData_->spaceExplorationMissionsSaveData, chain, upgrades));
    // Another aliasing pointer: it presents the claimable rewards inside the record as inventory
    // save data and keeps the whole record alive. The key tells this binding from an
    // InventorySaveDataController bound without one.
    Bind<inventory::InventorySaveDataController>(
        std::make_shared<inventory::InventorySaveDataController>(
            std::shared_ptr<inventory::InventorySaveData>(saveData_->spaceExplorationMissionsSaveData,
                                                          &saved.otherClaimableRewards),
            claimable),
        BindingKey(ClaimableRewardsSaveKey));
}

}  // namespace px::game
