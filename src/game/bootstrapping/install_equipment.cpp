/*
 * Turns the equipment and set configs plus the saved levels into bound controllers. Each item gets
 * a controller under its config id, these are gathered into one map, and the level controller, the
 * set rewards and the save controller share that map. The stats, the configs and the inventory
 * must be bound before, and the save must be loaded.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/crafting_rarities/random_equipment_crafting_item_handler.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/equipment/equipment_collection_save_data_controller.h"
#include "game/domain/equipment/equipment_config.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/domain/equipment/equipment_set_completion_reward_controller.h"
#include "game/domain/equipment/equipment_set_config.h"

namespace px::game {

void BootstrapProjectInternal::InstallEquipment() {
    using namespace equipment;
    const auto inventory = Get<inventory::IInventoryItemCollection>();

    auto statProperties = std::make_shared<crafting_rarities::StatPropertiesById>();
    // Copies the entries into the map type that the crafting code takes.
    for (const auto& [id, property] : *Get<StatPropertiesById>()) statProperties->emplace(id, property);
    // The configured order of the rarities is the order of every weighted walk.
    Bind<crafting_rarities::IRandomEquipmentCraftingItemHandler>(
        std::make_shared<crafting_rarities::RandomEquipmentCraftingItemHandler>(
            std::move(statProperties), std::make_shared<crafting_rarities::EquipmentCraftingItemRarities>(
                                           settings_.equipmentCraftingItemRarityConfigs)));

    auto stats = std::make_shared<StatsById>();
    // Takes the stats that are bound at this moment. A stat bound later is missing from the map
    // that the equipment controllers share.
    for (const auto& [id, stat] : GetAllWithId<std::string, processing_pipelines::IProcessingPipelineStat>()) {
        stats->emplace(id, stat);
    }
    const EquipmentCollectionSaveData& saved = *saveData_->equipmentCollectionSaveData;
    for (const EquipmentConfig& config : *Get<EquipmentConfigCollection>()) {
        // An item without a saved level starts at 0. With a saved map of {"a": 3}, item "a" starts
        // at 3 and item "b" at 0.
        const auto level = saved.equipmentLevels.find(config.id);
        Bind<IEquipmentController>(
            std::make_shared<EquipmentController>(std::make_shared<const EquipmentConfig>(config), stats,
                                                  level == saved.equipmentLevels.end() ? 0 : level->second),
            BindingKey(config.id));
    }
    auto equipment = std::make_shared<EquipmentById>();
    // Reads the controllers back from the container, so this must follow the loop that binds them.
    for (const auto& [id, item] : GetAllWithId<std::string, IEquipmentController>()) equipment->TryAdd(id, item);
    Bind<EquipmentById>(equipment);

    const auto setCollection = Get<EquipmentSetConfigCollection>();
    auto sets = std::make_shared<EquipmentSetConfigsById>();
    for (const EquipmentSetConfig& set : *setCollection) {
        // TryAdd reports false for an id that is already present. Two sets with the id "a"
        // therefore stop the start-up at the second one, instead of one set silently hiding the
        // other.
        if (!sets->TryAdd(set.id, std::make_shared<const EquipmentSetConfig>(set))) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + set.id);
        }
    }
    Bind<EquipmentSetConfigsById>(sets);

    Bind<IEquipmentItemLevelController>(std::make_shared<EquipmentItemLevelController>(inventory, equipment, sets));
    const auto rewards =
        Bind<IEquipmentSetCompletionRewardController>(std::make_shared<EquipmentSetCompletionRewardController>(
            inventory, equipment, sets, setCollection->allSetCompletionReward, saved.hasClaimedSetCompletionRewards,
            saved.hasClaimedAllSetCompletionReward));
    // The save controller gets the record that the levels and claim flags were read from, and it
    // needs the rewards controller, so it comes last.
    Bind<EquipmentCollectionSaveDataController>(std::make_shared<EquipmentCollectionSaveDataController>(
        saveData_->equipmentCollectionSaveData, equipment, sets, rewards));
}

}  // namespace px::game
