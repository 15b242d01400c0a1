#pragma once

#include <memory>
#include <string>

#include "common/inventory/inventory_item_collection_layer.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "game/domain/energy/energy_system.h"

namespace px::energy {

// Lets the energy points pass for one more inventory item: the int stack `energyItemId` is answered from the
// energy system and never stored, and any item other than an int stack whose id is `infiniteEnergyItemIdPrefix`
// followed by a whole number of seconds grants that much infinite energy instead of being stored. Everything else
// goes to the wrapped inventory. Amounts of float and big-number stacks always go through, whatever their id.
class EnergyInventoryDecorator final : public inventory::InventoryItemCollectionLayer {
public:
    EnergyInventoryDecorator(std::shared_ptr<inventory::IInventoryItemCollection> decorated,
                             std::shared_ptr<IEnergySystem> energySystem, std::string energyItemId,
                             std::string infiniteEnergyItemIdPrefix);

protected:
    std::optional<inventory::InventoryItem> FindItem(std::string_view id) const override;
    rx::Observable<inventory::InventoryChange> AddStream() const override;
    rx::Observable<inventory::InventoryChange> RemoveStream() const override;
    std::optional<inventory::StackableInventoryItem<int32_t>> FindStack(std::string_view id,
                                                                        inventory::AmountTag<int32_t>) const override;
    std::vector<inventory::StackableInventoryItem<int32_t>> Stacks(inventory::AmountTag<int32_t>) const override;
    const rx::ReadOnlyProperty<int32_t>& AmountProperty(std::string_view id, inventory::AmountTag<int32_t>) override;
    bool HoldsAtLeast(std::string_view id, int32_t amount) const override;
    bool ContainsId(std::string_view id) const override;
    const rx::ReadOnlyProperty<bool>& PresenceFlag(std::string_view id) const override;
    int32_t ItemCount() const override;
    std::vector<inventory::InventoryItem> AllItems() const override;
    void AddItem(const inventory::InventoryItem& item, std::string_view faucet) override;
    bool RemoveItem(const inventory::InventoryItem& item, std::string_view sink) override;
    void ClearItems() override;

    // The less specific overloads of the base stay visible.
    using InventoryItemCollectionLayer::AmountProperty;
    using InventoryItemCollectionLayer::FindStack;
    using InventoryItemCollectionLayer::HoldsAtLeast;
    using InventoryItemCollectionLayer::Stacks;

private:
    inventory::StackableInventoryItem<int32_t> EnergyStack() const;
    const inventory::StackableInventoryItem<int32_t>* AsEnergyStack(const inventory::InventoryItem& item) const;

    std::shared_ptr<IEnergySystem> energySystem_;
    std::string energyItemId_;
    std::string infiniteEnergyItemIdPrefix_;
    rx::Subject<inventory::InventoryChange> addSubject_;
    rx::Subject<inventory::InventoryChange> removeSubject_;
    rx::Property<bool> containsEnergy_;
    rx::Subscription energyWatch_;
};

}  // namespace px::energy
