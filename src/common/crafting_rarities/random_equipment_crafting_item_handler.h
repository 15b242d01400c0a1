#pragma once

#include <memory>
#include <span>
#include <vector>

#include "common/crafting_rarities/random_crafting_item_draw.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item.h"
#include "common/processing_pipelines/modifier_handle.h"

namespace px::crafting_rarities {

class IRandomEquipmentCraftingItemHandler {
public:
    virtual ~IRandomEquipmentCraftingItemHandler() = default;
    // The items with every "random-crafting-item" unit replaced by one drawn crafting item, stacks of one id and
    // amount type merged, in an inventory's order (float, int and big-number stacks, then unique items). Throws
    // std::invalid_argument for a placeholder that is no int stack, and the draw's errors.
    virtual std::vector<inventory::InventoryItem> Resolve(std::span<const inventory::InventoryItem> items) = 0;
};

// Seeds each rarity's weight stat with its base weight while initialised, and resolves reward lists. It must be
// built and initialised even when nothing resolves, since every draw reads the weights it seeds.
class RandomEquipmentCraftingItemHandler final : public IRandomEquipmentCraftingItemHandler,
                                                 public initializables::IInitializable,
                                                 public dependency_injection::IDisposable {
public:
    // Null random means the runtime's.
    RandomEquipmentCraftingItemHandler(std::shared_ptr<const StatPropertiesById> stats,
                                       std::shared_ptr<const EquipmentCraftingItemRarities> rarities,
                                       Random* random = nullptr);

    // Adds each rarity's base weight to its weight stat. Throws std::out_of_range for a missing stat.
    void Initialize() override;
    // Takes those modifiers away.
    void Dispose() override;

    std::vector<inventory::InventoryItem> Resolve(std::span<const inventory::InventoryItem> items) override;

private:
    std::shared_ptr<const StatPropertiesById> stats_;
    RandomCraftingItemDraw draw_;
    Random* random_;
    std::vector<processing_pipelines::ModifierHandle> handles_;
};

}  // namespace px::crafting_rarities
