#pragma once

#include <memory>

#include "common/crafting_rarities/random_crafting_item_draw.h"
#include "common/inventory/inventory_item_collection_layer.h"

namespace px::inventory {

// Turns every unit of an added "random-crafting-item" int stack into its own addition of one crafting item drawn
// by rarity weight, with the caller's faucet; the placeholder never reaches the layers below. An amount of 0 or
// less adds nothing. Every other item passes unchanged.
class RandomEquipmentCraftingItemInventoryDecorator final : public InventoryItemCollectionLayer {
public:
    // Null random means the runtime's.
    RandomEquipmentCraftingItemInventoryDecorator(
        std::shared_ptr<IInventoryItemCollection> decorated,
        std::shared_ptr<const crafting_rarities::StatPropertiesById> stats,
        std::shared_ptr<const crafting_rarities::EquipmentCraftingItemRarities> rarities, Random* random = nullptr);

protected:
    // Throws std::invalid_argument, adding nothing, for a placeholder that is no int stack; a failed draw throws
    // with the units drawn before it added.
    void AddItem(const InventoryItem& item, std::string_view faucet) override;

private:
    crafting_rarities::RandomCraftingItemDraw draw_;
    Random* random_;
};

}  // namespace px::inventory
