/*
 * Builds the heroes from their configs and saved records, then the collection, gacha and save
 * controllers that work on one shared map of them. The step reads ships, stats and the inventory
 * from the container, so those must be bound first. Rarities are indexed before the heroes are
 * made.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/domain/heroes/building_modifier_hero_collection_config.h"
#include "game/domain/heroes/building_modifier_hero_collection_controller.h"
#include "game/domain/heroes/building_modifier_hero_collection_save_data_controller.h"
#include "game/domain/heroes/building_modifier_hero_config.h"
#include "game/domain/heroes/building_modifier_hero_gacha_config.h"
#include "game/domain/heroes/building_modifier_hero_gacha_controller.h"
#include "game/domain/heroes/building_modifier_hero_rarity_config.h"
#include "game/domain/ships/building.h"

namespace px::game {

void BootstrapProjectInternal::InstallHeroes() {
    using namespace heroes;
    auto rarities = std::make_shared<HeroRaritiesById>();
    for (const auto& [id, rarity] : GetAllWithId<std::string, BuildingModifierHeroRarityConfig>()) {
        // The key is the rarity's own id, not the id it is bound under. Two bindings whose configs
        // carry the same id therefore end in the exception, even if their binding keys differ.
        if (!rarities->TryAdd(rarity->id, rarity)) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + rarity->id);
        }
    }
    Bind<HeroRaritiesById>(rarities);

    const auto inventory = Get<inventory::IInventoryItemCollection>();
    auto stats = std::make_shared<StatsById>();
    // A stat that is bound after this loop doesn't reach the heroes or the collection controller.
    for (const auto& [id, stat] : GetAllWithId<std::string, processing_pipelines::IProcessingPipelineStat>()) {
        stats->emplace(id, stat);
    }
    const BuildingModifierHeroCollectionSaveData& saved = *saveData_->buildingModifierHeroCollectionSaveData;
    for (const auto& [id, config] : GetAllWithId<std::string, BuildingModifierHeroConfig>()) {
        // Each hero takes its tier source from the ship it is assigned to, so a config that names
        // a ship without a binding makes the start-up fail here.
        const auto ship = Get<ships::IBuilding>(BindingKey(config->buildingToAssignId));
        // A hero that the save doesn't know starts from a default-built record, as happens for a
        // new player or for a hero added to the content later.
        const auto record = saved.heroesById.find(config->id);
        Bind<IBuildingModifierHero>(
            std::make_shared<BuildingModifierHero>(
                config, stats, inventory, ship->Tier(),
                record == saved.heroesById.end() ? BuildingModifierHeroSaveData() : record->second),
            BindingKey(config->id));
    }
    auto heroes = std::make_shared<HeroesById>();
    // Collects the heroes bound just above. The three controllers below get this same map, so they
    // work on the same hero objects.
    for (const auto& [id, hero] : GetAllWithId<std::string, IBuildingModifierHero>()) heroes->TryAdd(id, hero);
    Bind<HeroesById>(heroes);

    std::vector<std::string> shipIds;
    // The ids follow the iteration order of the ship map.
    for (const auto& [id, ship] : *Get<ships::BuildingsById>()) shipIds.push_back(id);
    Bind<IBuildingModifierHeroCollectionController>(std::make_shared<BuildingModifierHeroCollectionController>(
        Get<BuildingModifierHeroCollectionConfig>(), heroes, shipIds, stats));
    Bind<IBuildingModifierHeroGachaController>(std::make_shared<BuildingModifierHeroGachaController>(
        Get<BuildingModifierHeroGachaConfig>(), inventory, heroes, CrashReporter()));
    Bind<BuildingModifierHeroCollectionSaveDataController>(
        std::make_shared<BuildingModifierHeroCollectionSaveDataController>(
            heroes, saveData_->buildingModifierHeroCollectionSaveData));
}

}  // namespace px::game
