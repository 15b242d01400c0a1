#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"
#include "core/collections/insertion_ordered_map.h"

namespace px::equipment {

// A set of equipment items; complete once every item of it is unlocked, when its reward can be claimed once.
struct EquipmentSetConfig {
    std::string id;
    std::string displayName;
    // The order sets are shown and grouped in.
    int32_t sortIndex = 0;
    std::string icon;
    inventory::SerializableInventoryItemCollection setUnlockReward;

    bool operator==(const EquipmentSetConfig&) const = default;
};

// In configuration order.
using EquipmentSetConfigsById = InsertionOrderedMap<std::string, std::shared_ptr<const EquipmentSetConfig>>;

// Every set, in sheet order, and the reward for completing them all.
struct EquipmentSetConfigCollection {
    std::vector<EquipmentSetConfig> sets;
    inventory::SerializableInventoryItemCollection allSetCompletionReward;

    size_t Count() const { return sets.size(); }
    const EquipmentSetConfig& operator[](size_t index) const { return sets.at(index); }
    auto begin() const { return sets.begin(); }
    auto end() const { return sets.end(); }

    // One set per group of rows keyed by "Id"; "AllSetCompletionReward" from the first row. Throws
    // sheets::SheetError naming the row and column of a cell that does not read.
    static EquipmentSetConfigCollection FromSheet(const sheets::Table& table);

    bool operator==(const EquipmentSetConfigCollection&) const = default;
};

// Holds the sets' configuration for the container.
using EquipmentSetConfigCollectionReactiveAsset = reactive_assets::ReactiveAsset<EquipmentSetConfigCollection>;
// The set selected on the equipment pages.
using EquipmentSetConfigReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<const EquipmentSetConfig>>;

}  // namespace px::equipment
