/*
 * Creates the level upgrades of two kinds, those that act on stats and those that award items, and
 * binds each under its id. Both kinds start from the saved level and must belong to a building.
 * After the two loops the upgrades are gathered again for the shared map and the save controller.
 * The prestige config, the inventory and the stats must be bound before.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/game_save/level_upgrades_save_data_controller.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/level_upgrades/level_upgrade_config.h"
#include "game/domain/prestige/prestige_config.h"
#include "game/domain/ships/building_config.h"

namespace px::game {

namespace {

// An upgrade that the save doesn't mention is at level 0. With {"a": 4} saved, "a" gives 4 and "b"
// gives 0.
int32_t SavedLevel(const level_upgrades::LevelUpgradesSaveData& saved, const std::string& id) {
    const auto found = saved.levelsPerId.find(id);
    return found == saved.levelsPerId.end() ? 0 : found->second;
}

}  // namespace

// Searches the ships in the given order, then the sanctuary, and returns the first building that
// lists the upgrade. An upgrade without an owner is a content error and ends in an exception.
std::string BootstrapProjectInternal::UpgradeOwnerId(
    const std::vector<std::shared_ptr<ships::BuildingConfig>>& shipConfigs, std::string_view levelUpgradeId) const {
    for (const auto& config : shipConfigs) {
        if (std::ranges::find(config->levelUpgradeIds, levelUpgradeId) != config->levelUpgradeIds.end()) {
            return config->id;
        }
    }
    const BindingKey sanctuaryKey(ids::BuildingIds::SanctuaryBuilding);
    // The sanctuary config is optional, so it is asked for only when it is bound; without it the
    // search goes straight to the exception.
    if (HasValue<ships::SanctuaryBuildingConfig>(sanctuaryKey)) {
        const auto sanctuary = Get<ships::SanctuaryBuildingConfig>(sanctuaryKey);
        if (std::ranges::find(sanctuary->sanctuaryUpgradeIds, levelUpgradeId) != sanctuary->sanctuaryUpgradeIds.end()) {
            return sanctuary->id;
        }
    }
    throw std::runtime_error("No building found for level upgrade " + std::string(levelUpgradeId));
}

void BootstrapProjectInternal::InstallLevelUpgrades() {
    using namespace level_upgrades;
    const auto prestige = Get<prestige::PrestigeConfig>();
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    const LevelUpgradesSaveData& saved = *saveData_->levelUpgradesSaveData;
    StatsById stats;
    // The upgrades get the stats known at this point, so stats have to be installed earlier.
    for (const auto& [id, stat] : GetAllWithId<std::string, processing_pipelines::IProcessingPipelineStat>()) {
        stats.emplace(id, stat);
    }
    // Each upgrade follows its ship's prestige level from when the ship is built (InstallBuildings).
    const auto bind = [this](const std::string& id, std::shared_ptr<LevelUpgrade> upgrade) {
        Bind<ILevelUpgrade>(std::move(upgrade), BindingKey(id));
    };

    const auto shipConfigs = GetAllOfType<ships::BuildingConfig>().ToVector();
    for (const auto& [id, config] : GetAllWithId<std::string, ProcessingPipelineLevelUpgradeConfig>()) {
        // Called for its exception, not for its result: an upgrade that no building lists stops
        // the start-up before it is bound.
        UpgradeOwnerId(shipConfigs, id);
        // Each stat upgrade needs an effectivity stat of its own, bound as a BigDouble stat under
        // a key made from the upgrade id.
        const auto effectivity = Get<processing_pipelines::ProcessingPipelineStat<BigDouble>>(
            BindingKey(ids::ProcessingPipelineIds::GetLevelUpgradeEffectivityFromLevelUpgradeId(id)));
        bind(id, std::make_shared<ProcessingPipelineLevelUpgrade>(config, prestige->FindLevelUpgrade(id), inventory,
                                                                  stats, effectivity, SavedLevel(saved, id)));
    }
    // Upgrades that award items take neither the stats nor an effectivity, but pass the same owner
    // check.
    for (const auto& [id, config] : GetAllWithId<std::string, AwardItemLevelUpgradeConfig>()) {
        UpgradeOwnerId(shipConfigs, id);
        bind(id, std::make_shared<AwardItemLevelUpgrade>(config, prestige->FindLevelUpgrade(id), inventory,
                                                         SavedLevel(saved, id)));
    }

    auto upgrades = std::make_shared<UpgradesById>();
    // Must follow both loops, as it reads the bound upgrades back and would otherwise miss a kind.
    for (const auto& [id, upgrade] : GetAllWithId<std::string, ILevelUpgrade>()) upgrades->emplace(id, upgrade);
    Bind<UpgradesById>(upgrades);
    Bind<game_save::LevelUpgradesSaveDataController>(std::make_shared<game_save::LevelUpgradesSaveDataController>(
        saveData_->levelUpgradesSaveData, GetAllOfType<ILevelUpgrade>().ToVector()));
}

}  // namespace px::game
