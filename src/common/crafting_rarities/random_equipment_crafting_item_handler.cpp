/*
 * Seeds the rarity weights and expands placeholders in reward lists. The handler and its draw
 * share one stat map, so the weights that Initialize adds are those Resolve draws by. The handles
 * kept by Initialize are what Dispose needs to withdraw them.
 */
#include "common/crafting_rarities/random_equipment_crafting_item_handler.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/runtime.h"

namespace px::crafting_rarities {

// Members are initialised in declaration order, so stats_ takes its copy before the pointer is
// moved into draw_.
RandomEquipmentCraftingItemHandler::RandomEquipmentCraftingItemHandler(
    std::shared_ptr<const StatPropertiesById> stats, std::shared_ptr<const EquipmentCraftingItemRarities> rarities,
    Random* random)
    : stats_(stats), draw_(std::move(stats), std::move(rarities)), random_(random) {}

// Every call adds a further modifier per rarity, so a repeat needs a Dispose in between. If a stat
// is missing, the modifiers added before it stay recorded in handles_.
void RandomEquipmentCraftingItemHandler::Initialize() {
    for (const EquipmentCraftingItemRarity& rarity : draw_.Rarities()) {
        const std::string statId = RarityWeightStatId(rarity.id);
        const auto found = stats_->find(statId);
        if (found == stats_->end() || !found->second) throw std::out_of_range("No stat " + statId);
        handles_.push_back(found->second->GenericPipeline().Add(rarity.baseWeight));
    }
}

void RandomEquipmentCraftingItemHandler::Dispose() {
    for (processing_pipelines::ModifierHandle& handle : handles_) handle.Dispose();
    handles_.clear();
}

std::vector<inventory::InventoryItem> RandomEquipmentCraftingItemHandler::Resolve(
    std::span<const inventory::InventoryItem> items) {
    // A collection of its own for each call: one kept between calls would hand back the zero stacks of earlier
    // results.
    inventory::InventoryItemCollection resolved;
    for (const inventory::InventoryItem& item : items) {
        if (item.Id() != RandomCraftingItemId) {
            resolved.Add(item);
            continue;
        }
        const auto* stack = item.AsStack<int32_t>();
        if (stack == nullptr) {
            throw std::invalid_argument(
                "Item with ID 'random-crafting-item' must be a stackable inventory item of type int.");
        }
        Random& random = random_ != nullptr ? *random_ : CurrentRandom();
        // Each unit is a separate draw: an amount of 3 can give three different items. An amount
        // of 0 or less adds nothing, so the placeholder just drops out of the result.
        for (int32_t i = 0; i < stack->Amount(); ++i) resolved.Add(draw_.Draw(random));
    }
    return resolved.Items();
}

}  // namespace px::crafting_rarities
