#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/observable.h"
#include "core/rx/observer.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"

namespace px::inventory {

// One change of an inventory: the item as it was passed (the amount added or removed, not the new total; for a
// unique item's removal the stored item) and its tag: the faucet an addition came from or the sink a removal
// went to, empty when the caller gave none.
struct InventoryChange {
    InventoryItem item;
    std::string tag;

    bool operator==(const InventoryChange&) const = default;
};

template <typename T>
using AmountTag = std::type_identity<T>;

// What every inventory lets its readers do. Ids compare exactly. The public operations are the contract; the
// protected hooks are what an implementation supplies, so that the operations built on them (item and list forms,
// typed forms) always go through the outermost layer's hooks. Main thread only.
class IReadOnlyInventoryItemCollection {
public:
    virtual ~IReadOnlyInventoryItemCollection() = default;

    // The entry with that id, looked for among the float, int and big-number stacks and the unique items, in
    // that order.
    std::optional<InventoryItem> GetItem(std::string_view id) const { return FindItem(id); }
    // The same as Item; empty when absent. Throws std::invalid_argument when the entry is of another kind.
    template <typename Item>
    std::optional<Item> GetItem(std::string_view id) const {
        std::optional<InventoryItem> found = FindItem(id);
        if (!found) return std::nullopt;
        if constexpr (std::same_as<Item, InventoryItem>) {
            return found;
        } else {
            if (const Item* item = std::get_if<Item>(&found->Value())) return *item;
            throw std::invalid_argument("The item " + std::string(id) + " is of another kind");
        }
    }

    // Delivered synchronously inside the change, after it is stored; a handler may change the inventory again,
    // and the nested events arrive before the outer call returns.
    rx::Observable<InventoryChange> ObserveAdd() const { return AddStream(); }
    rx::Observable<InventoryChange> ObserveRemove() const { return RemoveStream(); }
    // Every addition and removal, without a value at subscription.
    rx::Observable<rx::Unit> OnAnyItemChanged() const;

    template <StackAmount T>
    std::optional<StackableInventoryItem<T>> GetStackableItem(std::string_view id) const {
        return FindStack(id, AmountTag<T>());
    }
    // The stacks of that amount type in the order their ids were first added, zero stacks included.
    template <StackAmount T>
    std::vector<StackableInventoryItem<T>> GetStackableItems() const {
        return Stacks(AmountTag<T>());
    }
    // The amount of the id's stack of that type as an observable value, notifying only real changes; it lives as
    // long as the inventory. Asking creates the stack at zero when it is missing, without an event.
    template <StackAmount T>
    const rx::ReadOnlyProperty<T>& GetStackableItemAmount(std::string_view id) {
        return AmountProperty(id, AmountTag<T>());
    }

    // False when the id has no stack of that amount type.
    bool CanAfford(std::string_view id, float amount) const { return HoldsAtLeast(id, amount); }
    bool CanAfford(std::string_view id, int32_t amount) const { return HoldsAtLeast(id, amount); }
    bool CanAfford(std::string_view id, const BigDouble& amount) const { return HoldsAtLeast(id, amount); }
    // A stack by its id and amount, a unique item by its presence.
    bool CanAfford(const InventoryItem& item) const;
    // Whether TryRemove of the list would succeed: the entries of one id and amount type are added up first, and
    // a unique item listed twice cannot be afforded. An empty list passes.
    bool CanAfford(std::span<const InventoryItem> items) const;

    // True for a stack at any amount, zero included, and for a held unique item.
    bool Contains(std::string_view id) const { return ContainsId(id); }
    bool Contains(const InventoryItem& item) const { return ContainsId(item.Id()); }
    // Always equal to Contains(id); the same object on every request.
    const rx::ReadOnlyProperty<bool>& ContainsAsReactiveProperty(std::string_view id) const { return PresenceFlag(id); }

    // The float amounts plus the int amounts (throwing std::overflow_error when their sum leaves the int range)
    // plus the unique items, added as floats and rounded down; big-number stacks are not counted.
    int32_t Count() const { return ItemCount(); }
    // The float stacks, the int stacks, the big-number stacks, then the unique items: a copy, so the inventory
    // may change while the caller walks it.
    std::vector<InventoryItem> Items() const { return AllItems(); }

protected:
    virtual std::optional<InventoryItem> FindItem(std::string_view id) const = 0;
    virtual rx::Observable<InventoryChange> AddStream() const = 0;
    virtual rx::Observable<InventoryChange> RemoveStream() const = 0;
    virtual std::optional<StackableInventoryItem<float>> FindStack(std::string_view id, AmountTag<float>) const = 0;
    virtual std::optional<StackableInventoryItem<int32_t>> FindStack(std::string_view id, AmountTag<int32_t>) const = 0;
    virtual std::optional<StackableInventoryItem<BigDouble>> FindStack(std::string_view id,
                                                                       AmountTag<BigDouble>) const = 0;
    virtual std::vector<StackableInventoryItem<float>> Stacks(AmountTag<float>) const = 0;
    virtual std::vector<StackableInventoryItem<int32_t>> Stacks(AmountTag<int32_t>) const = 0;
    virtual std::vector<StackableInventoryItem<BigDouble>> Stacks(AmountTag<BigDouble>) const = 0;
    virtual const rx::ReadOnlyProperty<float>& AmountProperty(std::string_view id, AmountTag<float>) = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& AmountProperty(std::string_view id, AmountTag<int32_t>) = 0;
    virtual const rx::ReadOnlyProperty<BigDouble>& AmountProperty(std::string_view id, AmountTag<BigDouble>) = 0;
    virtual bool HoldsAtLeast(std::string_view id, float amount) const = 0;
    virtual bool HoldsAtLeast(std::string_view id, int32_t amount) const = 0;
    virtual bool HoldsAtLeast(std::string_view id, const BigDouble& amount) const = 0;
    virtual bool ContainsId(std::string_view id) const = 0;
    virtual const rx::ReadOnlyProperty<bool>& PresenceFlag(std::string_view id) const = 0;
    virtual int32_t ItemCount() const = 0;
    virtual std::vector<InventoryItem> AllItems() const = 0;
};

// An inventory that can be changed. Every change carries its tag to the streams.
class IInventoryItemCollection : public IReadOnlyInventoryItemCollection {
public:
    // A stack joins the stack of its id and amount type (amounts are not checked: zero and negative ones apply
    // alike); a unique item is stored under its id. Throws std::invalid_argument, changing nothing, for a unique
    // id that is already held.
    void Add(const InventoryItem& item, std::string_view faucet = {}) { AddItem(item, faucet); }
    // In order; an error stops the rest.
    void Add(std::span<const InventoryItem> items, std::string_view faucet = {});
    template <StackAmount T>
    void Add(std::string_view id, T amount, std::string_view faucet = {}) {
        AddItem(StackableInventoryItem<T>(std::string(id), std::move(amount)), faucet);
    }

    // False, changing nothing, when the stack holds less than asked (a negative amount always passes) or the
    // id is not held. An emptied stack stays at zero.
    bool TryRemove(const InventoryItem& item, std::string_view sink = {}) { return RemoveItem(item, sink); }
    // All or nothing, as CanAfford of the list decides; then every entry in order.
    bool TryRemove(std::span<const InventoryItem> items, std::string_view sink = {});
    template <StackAmount T>
    bool TryRemove(std::string_view id, T amount, std::string_view sink = {}) {
        return RemoveItem(StackableInventoryItem<T>(std::string(id), std::move(amount)), sink);
    }

    // Every stack goes to zero, each with a removal event with an empty sink; unique items go without events.
    void Clear() { ClearItems(); }

protected:
    virtual void AddItem(const InventoryItem& item, std::string_view faucet) = 0;
    virtual bool RemoveItem(const InventoryItem& item, std::string_view sink) = 0;
    virtual void ClearItems() = 0;
};

// The inventory that stores items: stacks by id in one table per amount type (a stack, once there, stays), and
// unique items by id.
class InventoryItemCollection final : public IInventoryItemCollection {
public:
    InventoryItemCollection();
    // Without events. Throws std::invalid_argument when an id is listed twice within one kind.
    explicit InventoryItemCollection(std::span<const InventoryItem> items);
    InventoryItemCollection(const InventoryItemCollection&) = delete;
    InventoryItemCollection& operator=(const InventoryItemCollection&) = delete;
    ~InventoryItemCollection() override;

protected:
    std::optional<InventoryItem> FindItem(std::string_view id) const override;
    rx::Observable<InventoryChange> AddStream() const override { return added_.AsObservable(); }
    rx::Observable<InventoryChange> RemoveStream() const override { return removed_.AsObservable(); }
    std::optional<StackableInventoryItem<float>> FindStack(std::string_view id, AmountTag<float>) const override;
    std::optional<StackableInventoryItem<int32_t>> FindStack(std::string_view id, AmountTag<int32_t>) const override;
    std::optional<StackableInventoryItem<BigDouble>> FindStack(std::string_view id,
                                                               AmountTag<BigDouble>) const override;
    std::vector<StackableInventoryItem<float>> Stacks(AmountTag<float>) const override;
    std::vector<StackableInventoryItem<int32_t>> Stacks(AmountTag<int32_t>) const override;
    std::vector<StackableInventoryItem<BigDouble>> Stacks(AmountTag<BigDouble>) const override;
    const rx::ReadOnlyProperty<float>& AmountProperty(std::string_view id, AmountTag<float>) override;
    const rx::ReadOnlyProperty<int32_t>& AmountProperty(std::string_view id, AmountTag<int32_t>) override;
    const rx::ReadOnlyProperty<BigDouble>& AmountProperty(std::string_view id, AmountTag<BigDouble>) override;
    bool HoldsAtLeast(std::string_view id, float amount) const override;
    bool HoldsAtLeast(std::string_view id, int32_t amount) const override;
    bool HoldsAtLeast(std::string_view id, const BigDouble& amount) const override;
    bool ContainsId(std::string_view id) const override;
    const rx::ReadOnlyProperty<bool>& PresenceFlag(std::string_view id) const override;
    int32_t ItemCount() const override;
    std::vector<InventoryItem> AllItems() const override;
    void AddItem(const InventoryItem& item, std::string_view faucet) override;
    bool RemoveItem(const InventoryItem& item, std::string_view sink) override;
    void ClearItems() override;

private:
    template <StackAmount T>
    struct Stack {
        StackableInventoryItem<T> item;
        // Made on the first request; boxed so that it stays where it is while the table grows.
        std::unique_ptr<rx::Property<T>> amount;
    };
    template <StackAmount T>
    using StackTable = InsertionOrderedMap<std::string, Stack<T>>;

    template <StackAmount T>
    StackTable<T>& Table();
    template <StackAmount T>
    const StackTable<T>& Table() const;
    template <StackAmount T>
    std::optional<StackableInventoryItem<T>> Find(std::string_view id) const;
    template <StackAmount T>
    std::vector<StackableInventoryItem<T>> All() const;
    template <StackAmount T>
    const rx::ReadOnlyProperty<T>& Amount(std::string_view id);
    template <StackAmount T>
    bool Holds(std::string_view id, const T& amount) const;
    template <StackAmount T>
    void AddStack(const StackableInventoryItem<T>& stack);
    template <StackAmount T>
    bool RemoveStack(const StackableInventoryItem<T>& stack, const InventoryItem& item, std::string_view sink);
    bool RemoveUnique(const SimpleInventoryItem& unique, std::string_view sink);
    template <StackAmount T>
    void PublishAmount(const std::string& id);
    void RefreshPresence(const std::string& id) const;

    StackTable<float> floatStacks_;
    StackTable<int32_t> intStacks_;
    StackTable<BigDouble> bigNumberStacks_;
    InsertionOrderedMap<std::string, SimpleInventoryItem> uniqueItems_;
    mutable std::unordered_map<std::string, std::unique_ptr<rx::Property<bool>>> presence_;
    rx::Subject<InventoryChange> added_;
    rx::Subject<InventoryChange> removed_;
};

// The slot through which scene components receive an inventory bound under its value type and the asset's id.
using InventoryItemCollectionReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IInventoryItemCollection>>;

}  // namespace px::inventory
