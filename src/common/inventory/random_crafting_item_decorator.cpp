/*
 * An added item is checked by id: ordinary items go straight down, while a placeholder stack is
 * spent one unit at a time, each unit becoming a draw and an addition of its own.
 */
#include "common/inventory/random_crafting_item_decorator.h"

#include <stdexcept>
#include <utility>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "core/runtime.h"

namespace px::inventory {

RandomEquipmentCraftingItemInventoryDecorator::RandomEquipmentCraftingItemInventoryDecorator(
    std::shared_ptr<IInventoryItemCollection> decorated,
    std::shared_ptr<const crafting_rarities::StatPropertiesById> stats,
    std::shared_ptr<const crafting_rarities::EquipmentCraftingItemRarities> rarities, Random* random)
    : InventoryItemCollectionLayer(std::move(decorated)),
      draw_(std::move(stats), std::move(rarities)),
      random_(random) {}

void RandomEquipmentCraftingItemInventoryDecorator::AddItem(const InventoryItem& item, std::string_view faucet) {
    if (item.Id() != crafting_rarities::RandomCraftingItemId) {
        Inner().Add(item, faucet);
        return;
    }
    const auto* stack = item.AsStack<int32_t>();
    if (stack == nullptr) {
        throw std::invalid_argument(
            "Item with ID 'random-crafting-item' must be a stackable inventory item of type int.");
    }
    for (int32_t i = 0; i < stack->Amount(); ++i) {
        // Looked up again for each unit, so without an injected generator the draw uses whichever
        // one the runtime holds at that moment.
        Random& random = random_ != nullptr ? *random_ : CurrentRandom();
        // An amount of 3 makes three draws and three Add calls, even when two draws give the same
        // item.
        Inner().Add(draw_.Draw(random), faucet);
    }
}

}  // namespace px::inventory
