/*
 * Builds small heroes for tests and wires them to one inventory, one "Damage" stat and one tier.
 * Hero makes a configuration, Add turns it into an initialised hero, and Damage and Amount read
 * back what heroes did to the shared stat and inventory.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "core/random/engine_random.h"
#include "core/rx/property.h"
#include "game/domain/heroes/building_modifier_hero.h"

namespace px::heroes::testing {

// A hero of `ship` of `rarity`: levels 1..4 cost n "hero-xp" and add n × 10 to "Damage"; star level 1 caps the level
// at 2, star level 2 (3 shards) at 4.
inline BuildingModifierHeroConfig Hero(std::string id, std::string ship = "LaserBuilding",
                                       std::string rarity = "manager") {
    BuildingModifierHeroConfig config{
        .id = std::move(id), .buildingToAssignId = std::move(ship), .rarityId = std::move(rarity)};
    // Row 0 stays blank so that a level is its own index in levels; starLevels begins with a blank
    // row for the same reason.
    config.levels.resize(1);
    for (int level = 1; level <= 4; ++level) {
        config.levels.push_back(
            {.levelUpCost = inventory::SerializableInventoryItemCollection({}, {{"hero-xp", level}}, {}, {}),
             .modifiers = {{.id = "Damage",
                            .displayName = "Damage",
                            .value = BigDouble(level * 10.0),
                            .mode = processing_pipelines::Mode::Add}}});
    }
    config.starLevels = {{}, {.maxLevel = 2, .shardsRequired = 1}, {.maxLevel = 4, .shardsRequired = 3}};
    return config;
}

struct HeroFixture {
    px::testing::EngineRandom random;
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> damage =
        std::make_shared<processing_pipelines::ProcessingPipelineStat<BigDouble>>();
    // Default initialisers run in declaration order, so damage has to stay above stats, which
    // takes its pointer.
    std::shared_ptr<const StatsById> stats = std::make_shared<StatsById>(StatsById{{"Damage", damage}});
    rx::Property<int32_t> tier{1};
    std::shared_ptr<HeroesById> heroes = std::make_shared<HeroesById>();

    std::shared_ptr<BuildingModifierHero> Add(BuildingModifierHeroConfig config,
                                              BuildingModifierHeroSaveData saved = {}) {
        auto hero = std::make_shared<BuildingModifierHero>(
            std::make_shared<const BuildingModifierHeroConfig>(std::move(config)), stats, inventory, tier, saved);
        // Shards that a test put in the inventory before calling Add can unlock the hero during
        // this call.
        hero->Initialize();
        // The configuration was moved into the hero above, so the id is read back from there and
        // not from the parameter.
        heroes->TryAdd(hero->Config().id, hero);
        return hero;
    }
    // Starting from 0 leaves just what the heroes add, such as 10 + 10 for two heroes at level 1.
    double Damage() const { return damage->Process(BigDouble(0)).ToDouble(); }
    int32_t Amount(const std::string& id) { return inventory->GetStackableItemAmount<int32_t>(id).Value(); }
};

}  // namespace px::heroes::testing
