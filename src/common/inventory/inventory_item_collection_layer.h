/*
 * Answers the overridable steps of an inventory by calling the public operations of a wrapped one,
 * so layers can be stacked and the overrides of an inner layer still take part. The layer adds no
 * state of its own beyond the shared pointer, so amounts, streams and flags are those of the
 * wrapped inventory.
 */
#pragma once

#include <memory>
#include <utility>

#include "common/inventory/inventory_item_collection.h"

namespace px::inventory {

// The base of an inventory that wraps another: it passes every operation to the inner inventory, and a layer
// overrides AddItem and RemoveItem to change what adding and removing do. The list and typed forms run on the
// outermost layer, so they go through those overrides.
class InventoryItemCollectionLayer : public IInventoryItemCollection {
public:
    // The pointer must not be null, as the forwarders dereference it without a check. Sharing
    // ownership keeps the inner inventory alive as long as the layer.
    explicit InventoryItemCollectionLayer(std::shared_ptr<IInventoryItemCollection> inner) : inner_(std::move(inner)) {}

protected:
    IInventoryItemCollection& Inner() const { return *inner_; }

    std::optional<InventoryItem> FindItem(std::string_view id) const override { return inner_->GetItem(id); }
    // Subscribers hear what the inner inventory reports. If an override turns an added 5 into 10,
    // the inner one is asked to add 10 and its report is what arrives here.
    rx::Observable<InventoryChange> AddStream() const override { return inner_->ObserveAdd(); }
    rx::Observable<InventoryChange> RemoveStream() const override { return inner_->ObserveRemove(); }
    // A virtual method cannot be a template, so each amount type has its own overload, picked by
    // the tag.
    std::optional<StackableInventoryItem<float>> FindStack(std::string_view id, AmountTag<float>) const override {
        return inner_->GetStackableItem<float>(id);
    }
    std::optional<StackableInventoryItem<int32_t>> FindStack(std::string_view id, AmountTag<int32_t>) const override {
        return inner_->GetStackableItem<int32_t>(id);
    }
    std::optional<StackableInventoryItem<BigDouble>> FindStack(std::string_view id,
                                                               AmountTag<BigDouble>) const override {
        return inner_->GetStackableItem<BigDouble>(id);
    }
    std::vector<StackableInventoryItem<float>> Stacks(AmountTag<float>) const override {
        return inner_->GetStackableItems<float>();
    }
    std::vector<StackableInventoryItem<int32_t>> Stacks(AmountTag<int32_t>) const override {
        return inner_->GetStackableItems<int32_t>();
    }
    std::vector<StackableInventoryItem<BigDouble>> Stacks(AmountTag<BigDouble>) const override {
        return inner_->GetStackableItems<BigDouble>();
    }
    // The reference is passed on uncopied, so a subscriber watches the inner inventory's own
    // property.
    const rx::ReadOnlyProperty<float>& AmountProperty(std::string_view id, AmountTag<float>) override {
        return inner_->GetStackableItemAmount<float>(id);
    }
    const rx::ReadOnlyProperty<int32_t>& AmountProperty(std::string_view id, AmountTag<int32_t>) override {
        return inner_->GetStackableItemAmount<int32_t>(id);
    }
    const rx::ReadOnlyProperty<BigDouble>& AmountProperty(std::string_view id, AmountTag<BigDouble>) override {
        return inner_->GetStackableItemAmount<BigDouble>(id);
    }
    // This asks about the amount as given. A layer whose RemoveItem takes 10 for a requested 5
    // still checks 5 here unless it overrides this too.
    bool HoldsAtLeast(std::string_view id, float amount) const override { return inner_->CanAfford(id, amount); }
    bool HoldsAtLeast(std::string_view id, int32_t amount) const override { return inner_->CanAfford(id, amount); }
    bool HoldsAtLeast(std::string_view id, const BigDouble& amount) const override {
        return inner_->CanAfford(id, amount);
    }
    bool ContainsId(std::string_view id) const override { return inner_->Contains(id); }
    const rx::ReadOnlyProperty<bool>& PresenceFlag(std::string_view id) const override {
        return inner_->ContainsAsReactiveProperty(id);
    }
    int32_t ItemCount() const override { return inner_->Count(); }
    std::vector<InventoryItem> AllItems() const override { return inner_->Items(); }
    void AddItem(const InventoryItem& item, std::string_view faucet) override { inner_->Add(item, faucet); }
    bool RemoveItem(const InventoryItem& item, std::string_view sink) override { return inner_->TryRemove(item, sink); }
    // Clearing goes straight to the inner inventory and does not run this layer's RemoveItem.
    void ClearItems() override { inner_->Clear(); }

private:
    std::shared_ptr<IInventoryItemCollection> inner_;
};

}  // namespace px::inventory
