#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::heroes {

// One hero: a crew member of one ship, unlocked by its first shard, levelled with "hero-xp" up to its star
// level's cap and raised in star level with its own shards.
struct BuildingModifierHeroConfig {
    struct ModifierConfig {
        std::string id;
        std::string displayName;
        BigDouble value;
        processing_pipelines::Mode mode = processing_pipelines::Mode::Add;
        bool operator==(const ModifierConfig&) const = default;
    };
    struct Level {
        // What is paid to reach this level.
        inventory::SerializableInventoryItemCollection levelUpCost;
        // In force while the hero is at this level; rows are not cumulative.
        std::vector<ModifierConfig> modifiers;
        bool operator==(const Level&) const = default;
    };
    struct StarLevel {
        // The highest level reachable at this star level.
        int32_t maxLevel = 0;
        // The hero's shards paid to reach this star level.
        int32_t shardsRequired = 0;
        bool operator==(const StarLevel&) const = default;
    };

    // The shard item is "hero-shard-" and this id.
    std::string id;
    std::string displayName;
    std::string description;
    // The ship the hero belongs to.
    std::string buildingToAssignId;
    // "manager" or "commander".
    std::string rarityId;
    std::string unlockedIcon;
    std::string lockedIcon;
    // Stored; nothing reads it.
    std::string buildingToBeUnlockedId;
    // The tier the hero's own ship must reach before the draw can give the hero.
    int32_t buildingToBeUnlockedTier = 0;
    // Index = level; entry 0 is empty.
    std::vector<Level> levels;
    // Index = star level; entry 0 is empty.
    std::vector<StarLevel> starLevels;

    int32_t MaxStarLevel() const { return static_cast<int32_t>(starLevels.size()) - 1; }

    // Every hero of the sheet, in sheet order: one per group of rows keyed by "Id", whose rows grouped by
    // "StarLevel" give its star rows and grouped by "Level" its level rows. Throws sheets::SheetError naming the
    // row and column of a cell that does not read.
    static std::vector<BuildingModifierHeroConfig> AllFromSheet(const sheets::Table& table);

    bool operator==(const BuildingModifierHeroConfig&) const = default;
};

// Holds one hero's configuration for the container, keyed by the hero id.
using BuildingModifierHeroConfigReactiveAsset = reactive_assets::ReactiveAsset<BuildingModifierHeroConfig>;

}  // namespace px::heroes
