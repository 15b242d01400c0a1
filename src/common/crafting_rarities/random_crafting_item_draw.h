#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/crafting_rarities/equipment_crafting_item_rarity.h"
#include "common/inventory/inventory_item.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "core/random/random.h"

namespace px::crafting_rarities {

using StatPropertiesById =
    std::unordered_map<std::string, std::shared_ptr<processing_pipelines::IProcessingPipelineStatProperty>>;

// Draws crafting items by rarity weight: a rarity by the current values of the int weight stats, then one of its
// crafting items uniformly. The weights are read anew at every draw, so a modifier counts from the next one.
class RandomCraftingItemDraw {
public:
    RandomCraftingItemDraw(std::shared_ptr<const StatPropertiesById> stats,
                           std::shared_ptr<const EquipmentCraftingItemRarities> rarities);

    // The weight of every rarity, in configured order. Throws std::out_of_range when a rarity's weight stat is
    // missing, std::invalid_argument when it is not an int stat.
    std::vector<int32_t> Weights() const;
    // The chance of each rarity, weight / total, matching Draw; all on the first when the total is 0.
    std::vector<double> Chances() const;

    // One crafting item of amount 1, from `random` (the engine's source in the game). Throws std::runtime_error
    // "Failed to resolve random crafting item." when there is no rarity, or the chosen one has no crafting item.
    inventory::StackableInventoryItem<int32_t> Draw(Random& random) const;

    const EquipmentCraftingItemRarities& Rarities() const { return *rarities_; }

private:
    std::shared_ptr<const StatPropertiesById> stats_;
    std::shared_ptr<const EquipmentCraftingItemRarities> rarities_;
};

}  // namespace px::crafting_rarities
