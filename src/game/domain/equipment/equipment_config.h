#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"
#include "engine/render/color.h"

namespace px::equipment {

// One equipment item: a permanent upgrade of a set, locked at level 0, crafted to level 1 and levelled from there.
struct EquipmentConfig {
    struct ModifierConfig {
        // The stat the modifier goes onto.
        std::string id;
        // The stat's name shown to the player.
        std::string displayName;
        BigDouble value;
        processing_pipelines::Mode mode = processing_pipelines::Mode::Add;
        bool operator==(const ModifierConfig&) const = default;
    };
    struct Level {
        // What is paid to reach this level.
        inventory::SerializableInventoryItemCollection levelUpCost;
        // Every modifier in force at the level, not an increase over the level below; the first is the level's
        // headline stat.
        std::vector<ModifierConfig> modifiers;
        bool operator==(const Level&) const = default;
    };

    // Also the item's inventory type id.
    std::string id;
    // Also its singular and plural item name.
    std::string displayName;
    std::string setId;
    // The order inside the set.
    int32_t sortIndex = 0;
    // Also its inventory picture.
    std::string unlockedIcon;
    std::string lockedIcon;
    Color primaryPresentationColor;
    // Index = level; entry 0 is empty.
    std::vector<Level> levels;

    int32_t MaxLevel() const { return static_cast<int32_t>(levels.size()) - 1; }

    bool operator==(const EquipmentConfig&) const = default;
};

// Every equipment item, in sheet order.
struct EquipmentConfigCollection {
    std::vector<EquipmentConfig> configs;

    size_t Count() const { return configs.size(); }
    const EquipmentConfig& operator[](size_t index) const { return configs.at(index); }
    auto begin() const { return configs.begin(); }
    auto end() const { return configs.end(); }

    // One item per group of rows keyed by "Id"; inside it, one level per group opened by a "Level" cell, each with
    // its "LevelUpCost" list and one "Modifier" sub-row a row. Throws sheets::SheetError naming the row and column
    // of a cell that does not read.
    static EquipmentConfigCollection FromSheet(const sheets::Table& table);

    bool operator==(const EquipmentConfigCollection&) const = default;
};

// Holds the items' configuration for the container.
using EquipmentConfigCollectionReactiveAsset = reactive_assets::ReactiveAsset<EquipmentConfigCollection>;

}  // namespace px::equipment
