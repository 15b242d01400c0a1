/*
 * Stores an inventory in three stack tables, one per amount type, and a table of unique items, and
 * builds the list operations on top of the single-item ones. A stack change is stored first, then
 * shown through the amount property and sent to the add or remove stream; a unique item's removal
 * is announced before it is erased. Amount and presence properties mirror the tables and have to
 * be refreshed after each change. Handlers run inside these calls and may change the inventory
 * again, so table pointers are not kept across a notification.
 */
#include "common/inventory/inventory_item_collection.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <variant>

#include "core/math/float_to_int.h"
#include "core/math/saturating_int.h"
#include "core/rx/combine.h"

namespace px::inventory {
namespace {

// Joins several lambdas into one visitor for std::visit; the using line brings their call
// operators into one overload set.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

// Ints stop at the end of their range instead of overflowing, which would be undefined for signed
// values: 2147483647 plus 1 stays 2147483647.
template <StackAmount T>
T Sum(const T& a, const T& b) {
    if constexpr (std::same_as<T, int32_t>) {
        return math::SaturatingAdd(a, b);
    } else {
        return a + b;
    }
}
template <StackAmount T>
T Difference(const T& a, const T& b) {
    if constexpr (std::same_as<T, int32_t>) {
        return math::SaturatingSubtract(a, b);
    } else {
        return a - b;
    }
}
template <StackAmount T>
bool AtLeast(const T& held, const T& asked) {
    if constexpr (std::same_as<T, BigDouble>) {
        return held.CompareTo(asked) >= 0;
    } else {
        return held >= asked;
    }
}

// The amount of every stack of a list added up per id and amount type, and how often each unique id is named,
// in the order of first appearance.
struct ListTotals {
    std::vector<InventoryItem> stacks;
    std::vector<std::pair<std::string, int>> uniques;

    // For int gold 3, int gold 4, float gold 1.5 and a unique sword, stacks ends as int gold 7 and
    // float gold 1.5, and uniques as sword with a count of 1.
    explicit ListTotals(std::span<const InventoryItem> items) {
        for (const InventoryItem& item : items) {
            if (const SimpleInventoryItem* unique = item.AsUnique()) {
                auto found = std::ranges::find(uniques, unique->Id(), &std::pair<std::string, int>::first);
                if (found == uniques.end()) {
                    uniques.emplace_back(unique->Id(), 1);
                } else {
                    ++found->second;
                }
                continue;
            }
            auto found = std::ranges::find_if(stacks, [&](const InventoryItem& total) {
                return total.Id() == item.Id() && total.Value().index() == item.Value().index();
            });
            if (found == stacks.end()) {
                stacks.push_back(item);
                continue;
            }
            *found = std::visit(Overloaded{
                                    [](const SimpleInventoryItem& unique) -> InventoryItem { return unique; },
                                    [&]<StackAmount T>(const StackableInventoryItem<T>& total) -> InventoryItem {
                                        // AsStack cannot be null here, since the search matched
                                        // the variant index as well as the id. The new total is
                                        // complete before the assignment replaces the one it was
                                        // computed from.
                                        return StackableInventoryItem<T>(
                                            total.Id(), Sum(total.Amount(), item.AsStack<T>()->Amount()));
                                    },
                                },
                                found->Value());
        }
    }
};

}  // namespace

// For a unique item's removal this signal arrives while the item is still held, so a handler that
// counts items at that moment still includes it.
rx::Observable<rx::Unit> IReadOnlyInventoryItemCollection::OnAnyItemChanged() const {
    auto signal = [](const InventoryChange&) { return rx::Unit{}; };
    return rx::Merge(ObserveAdd().Select(signal), ObserveRemove().Select(signal));
}

// The generic lambda passes the amount with its own type, which selects the CanAfford overload for
// the matching table. An int amount is therefore never compared with a float stack of the same id.
bool IReadOnlyInventoryItemCollection::CanAfford(const InventoryItem& item) const {
    return std::visit(Overloaded{
                          [&](const SimpleInventoryItem&) { return Contains(item); },
                          [&](const auto& stack) { return CanAfford(stack.Id(), stack.Amount()); },
                      },
                      item.Value());
}

bool IReadOnlyInventoryItemCollection::CanAfford(std::span<const InventoryItem> items) const {
    // Checking entry by entry would be wrong for repeated ids: with 10 gold held, two entries of 6
    // each pass alone, but their total of 12 does not.
    const ListTotals totals(items);
    for (const InventoryItem& stack : totals.stacks) {
        if (!CanAfford(stack)) return false;
    }
    for (const auto& [id, count] : totals.uniques) {
        if (count > 1 || !Contains(id)) return false;
    }
    return true;
}

void IInventoryItemCollection::Add(std::span<const InventoryItem> items, std::string_view faucet) {
    for (const InventoryItem& item : items) Add(item, faucet);
}

bool IInventoryItemCollection::TryRemove(std::span<const InventoryItem> items, std::string_view sink) {
    // A single entry needs no check beforehand, because RemoveItem tests and removes in one step.
    if (items.size() == 1) return TryRemove(items.front(), sink);
    // The whole list is checked before the first removal because a removal that handlers have
    // already heard of is not rolled back. An empty list passes and removes nothing.
    if (!CanAfford(items)) return false;
    for (const InventoryItem& item : items) TryRemove(item, sink);
    return true;
}

InventoryItemCollection::InventoryItemCollection() = default;
InventoryItemCollection::~InventoryItemCollection() = default;

InventoryItemCollection::InventoryItemCollection(std::span<const InventoryItem> items) {
    for (const InventoryItem& item : items) {
        std::visit(Overloaded{
                       [&](const SimpleInventoryItem& unique) {
                           if (!uniqueItems_.TryAdd(unique.Id(), unique)) {
                               throw std::invalid_argument("The unique item " + unique.Id() + " is listed twice");
                           }
                       },
                       [&]<StackAmount T>(const StackableInventoryItem<T>& stack) {
                           // Duplicates are refused per table, so an int stack and a float stack
                           // may share an id. The Amount call below then finds the stack just
                           // added and only creates its property.
                           if (!Table<T>().TryAdd(stack.Id(), Stack<T>{stack, nullptr})) {
                               throw std::invalid_argument("The stack " + stack.Id() + " is listed twice");
                           }
                           (void)Amount<T>(stack.Id());
                       },
                   },
                   item.Value());
    }
}

template <StackAmount T>
InventoryItemCollection::StackTable<T>& InventoryItemCollection::Table() {
    // The cast is valid because this overload runs only on a non-const collection; it keeps the
    // choice of table in one place.
    return const_cast<StackTable<T>&>(std::as_const(*this).Table<T>());
}
template <StackAmount T>
const InventoryItemCollection::StackTable<T>& InventoryItemCollection::Table() const {
    if constexpr (std::same_as<T, float>) {
        return floatStacks_;
    } else if constexpr (std::same_as<T, int32_t>) {
        return intStacks_;
    } else {
        return bigNumberStacks_;
    }
}

template <StackAmount T>
std::optional<StackableInventoryItem<T>> InventoryItemCollection::Find(std::string_view id) const {
    const Stack<T>* stack = Table<T>().Find(std::string(id));
    if (stack == nullptr) return std::nullopt;
    // A copy, so the result stays usable when the table changes later.
    return stack->item;
}

template <StackAmount T>
std::vector<StackableInventoryItem<T>> InventoryItemCollection::All() const {
    std::vector<StackableInventoryItem<T>> stacks;
    stacks.reserve(Table<T>().Count());
    for (const auto& [id, stack] : Table<T>()) stacks.push_back(stack.item);
    return stacks;
}

template <StackAmount T>
const rx::ReadOnlyProperty<T>& InventoryItemCollection::Amount(std::string_view id) {
    // Copied before any handler can run, since the caller's view might point into data that a
    // handler changes.
    const std::string key(id);
    Stack<T>* stack = Table<T>().Find(key);
    if (stack == nullptr) {
        stack = &Table<T>().InsertOrAssign(key, Stack<T>{StackableInventoryItem<T>(key, T{}), nullptr});
        // The new zero stack makes the id present.
        RefreshPresence(key);
        // Looked up again because RefreshPresence can notify handlers, and one that adds stacks
        // may have moved the table's entries.
        stack = Table<T>().Find(key);
    }
    // A handler may already have asked for this amount during the refresh. The existing property
    // must then be kept, as references to it have been handed out. A new one starts at the stored
    // amount.
    if (!stack->amount) stack->amount = std::make_unique<rx::Property<T>>(stack->item.Amount());
    return *stack->amount;
}

template <StackAmount T>
bool InventoryItemCollection::Holds(std::string_view id, const T& amount) const {
    const Stack<T>* stack = Table<T>().Find(std::string(id));
    return stack != nullptr && AtLeast(stack->item.Amount(), amount);
}

template <StackAmount T>
void InventoryItemCollection::PublishAmount(const std::string& id) {
    // Read anew: whoever heard of the change before may have changed the stack again.
    const Stack<T>* stack = Table<T>().Find(id);
    // Without a property nobody has asked for the amount yet, and nothing is lost: Amount creates
    // it later from the stored value.
    if (stack != nullptr && stack->amount) stack->amount->Set(stack->item.Amount());
}

// Updates only flags that PresenceFlag has already created. The value is worked out from all
// tables, so erasing a unique item leaves the flag true if a stack has the same id.
void InventoryItemCollection::RefreshPresence(const std::string& id) const {
    auto found = presence_.find(id);
    if (found != presence_.end()) found->second->Set(ContainsId(id));
}

std::optional<InventoryItem> InventoryItemCollection::FindItem(std::string_view id) const {
    if (auto stack = Find<float>(id)) return *stack;
    if (auto stack = Find<int32_t>(id)) return *stack;
    if (auto stack = Find<BigDouble>(id)) return *stack;
    if (const SimpleInventoryItem* unique = uniqueItems_.Find(std::string(id))) return *unique;
    return std::nullopt;
}

// Virtual functions cannot be templates, so the hooks for each amount type are overloads told
// apart by an empty tag, and each forwards to one shared template.
std::optional<StackableInventoryItem<float>> InventoryItemCollection::FindStack(std::string_view id,
                                                                                AmountTag<float>) const {
    return Find<float>(id);
}
std::optional<StackableInventoryItem<int32_t>> InventoryItemCollection::FindStack(std::string_view id,
                                                                                  AmountTag<int32_t>) const {
    return Find<int32_t>(id);
}
std::optional<StackableInventoryItem<BigDouble>> InventoryItemCollection::FindStack(std::string_view id,
                                                                                    AmountTag<BigDouble>) const {
    return Find<BigDouble>(id);
}

std::vector<StackableInventoryItem<float>> InventoryItemCollection::Stacks(AmountTag<float>) const {
    return All<float>();
}
std::vector<StackableInventoryItem<int32_t>> InventoryItemCollection::Stacks(AmountTag<int32_t>) const {
    return All<int32_t>();
}
std::vector<StackableInventoryItem<BigDouble>> InventoryItemCollection::Stacks(AmountTag<BigDouble>) const {
    return All<BigDouble>();
}

const rx::ReadOnlyProperty<float>& InventoryItemCollection::AmountProperty(std::string_view id, AmountTag<float>) {
    return Amount<float>(id);
}
const rx::ReadOnlyProperty<int32_t>& InventoryItemCollection::AmountProperty(std::string_view id, AmountTag<int32_t>) {
    return Amount<int32_t>(id);
}
const rx::ReadOnlyProperty<BigDouble>& InventoryItemCollection::AmountProperty(std::string_view id,
                                                                               AmountTag<BigDouble>) {
    return Amount<BigDouble>(id);
}

bool InventoryItemCollection::HoldsAtLeast(std::string_view id, float amount) const {
    return Holds<float>(id, amount);
}
bool InventoryItemCollection::HoldsAtLeast(std::string_view id, int32_t amount) const {
    return Holds<int32_t>(id, amount);
}
bool InventoryItemCollection::HoldsAtLeast(std::string_view id, const BigDouble& amount) const {
    return Holds<BigDouble>(id, amount);
}

bool InventoryItemCollection::ContainsId(std::string_view id) const {
    const std::string key(id);
    // Tests for an entry, not an amount, so a stack emptied to zero still counts as present.
    return floatStacks_.Contains(key) || intStacks_.Contains(key) || bigNumberStacks_.Contains(key) ||
           uniqueItems_.Contains(key);
}

const rx::ReadOnlyProperty<bool>& InventoryItemCollection::PresenceFlag(std::string_view id) const {
    const std::string key(id);
    // Creates an empty slot for a new id, filled on the next line. The flag is boxed, so the
    // returned reference stays valid when the map grows. An id that is not held gets a flag too,
    // starting at false.
    auto& flag = presence_[key];
    if (!flag) flag = std::make_unique<rx::Property<bool>>(ContainsId(key));
    return *flag;
}

int32_t InventoryItemCollection::ItemCount() const {
    float floats = 0;
    for (const auto& [id, stack] : floatStacks_) floats += stack.item.Amount();
    int32_t ints = 0;
    for (const auto& [id, stack] : intStacks_) {
        // The builtin returns true when the sum does not fit. It is tested on the running sum,
        // after each stack.
        if (__builtin_add_overflow(ints, stack.item.Amount(), &ints)) {
            throw std::overflow_error("The int stacks hold more than an int can count");
        }
    }
    // Rounding happens once, on the total: float stacks of 2.5, int stacks of 3 and one unique
    // item make 6.5, which counts as 6.
    return math::FloorToInt(floats + static_cast<float>(ints) + static_cast<float>(uniqueItems_.Count()));
}

std::vector<InventoryItem> InventoryItemCollection::AllItems() const {
    std::vector<InventoryItem> items;
    items.reserve(floatStacks_.Count() + intStacks_.Count() + bigNumberStacks_.Count() + uniqueItems_.Count());
    for (const auto& [id, stack] : floatStacks_) items.emplace_back(stack.item);
    for (const auto& [id, stack] : intStacks_) items.emplace_back(stack.item);
    for (const auto& [id, stack] : bigNumberStacks_) items.emplace_back(stack.item);
    for (const auto& [id, unique] : uniqueItems_) items.emplace_back(unique);
    return items;
}

template <StackAmount T>
void InventoryItemCollection::AddStack(const StackableInventoryItem<T>& stack) {
    if (Stack<T>* stored = Table<T>().Find(stack.Id())) {
        // Only the item is replaced. The stack's property stays, so references from Amount remain
        // valid, and AddItem publishes the new total through it.
        stored->item = StackableInventoryItem<T>(stack.Id(), Sum(stored->item.Amount(), stack.Amount()));
    } else {
        Table<T>().TryAdd(stack.Id(), Stack<T>{stack, nullptr});
    }
}

void InventoryItemCollection::AddItem(const InventoryItem& item, std::string_view faucet) {
    std::visit(Overloaded{
                   [&](const SimpleInventoryItem& unique) {
                       // The throw comes before any property or stream is touched, so a refused
                       // item leaves no trace.
                       if (!uniqueItems_.TryAdd(unique.Id(), unique)) {
                           throw std::invalid_argument("The unique item " + unique.Id() + " is already held");
                       }
                   },
                   [&]<StackAmount T>(const StackableInventoryItem<T>& stack) { AddStack(stack); },
               },
               item.Value());
    // A handler may change the inventory, so the item's own copy of the id is kept apart from it.
    const InventoryChange change{item, std::string(faucet)};
    // Refers into the local change, which lives until the end of the call, whatever handlers do to
    // the tables or the caller's item.
    const std::string& id = change.item.Id();
    RefreshPresence(id);
    std::visit(Overloaded{
                   [](const SimpleInventoryItem&) {},
                   [&]<StackAmount T>(const StackableInventoryItem<T>&) { PublishAmount<T>(id); },
               },
               change.item.Value());
    // Sent last, so that a handler reading the amount property finds the new total. The analytics
    // listener depends on this: with the old amount it would see no difference and report nothing.
    added_.OnNext(change);
}

template <StackAmount T>
bool InventoryItemCollection::RemoveStack(const StackableInventoryItem<T>& stack, const InventoryItem& item,
                                          std::string_view sink) {
    Stack<T>* stored = Table<T>().Find(stack.Id());
    if (stored == nullptr) return false;
    const T& held = stored->item.Amount();
    // The test is on the exact amount asked for, so removing 5 from 5 passes and leaves zero.
    // Removing -3 from 5 passes too and leaves 8.
    if (held < stack.Amount()) return false;
    // held refers into the item being replaced; the new stack is built from it first and assigned
    // afterwards.
    stored->item = StackableInventoryItem<T>(stack.Id(), Difference(held, stack.Amount()));
    const InventoryChange change{item, std::string(sink)};
    // Handlers can run from here on, so stored and held are not used again. The amount goes out
    // before the event, as in AddItem.
    PublishAmount<T>(change.item.Id());
    removed_.OnNext(change);
    RefreshPresence(change.item.Id());
    return true;
}

bool InventoryItemCollection::RemoveUnique(const SimpleInventoryItem& unique, std::string_view sink) {
    // Matched by id alone. The event carries the stored item, whose type id may differ from that
    // of the item passed in.
    const SimpleInventoryItem* stored = uniqueItems_.Find(unique.Id());
    if (stored == nullptr) return false;
    // Announced while still held.
    const InventoryChange change{*stored, std::string(sink)};
    // Handlers can still look the item up here, and its presence flag is still true.
    removed_.OnNext(change);
    uniqueItems_.Erase(change.item.Id());
    // Has to follow the erase, because the flag is recomputed from the tables; done earlier, it
    // would stay true.
    RefreshPresence(change.item.Id());
    return true;
}

bool InventoryItemCollection::RemoveItem(const InventoryItem& item, std::string_view sink) {
    return std::visit(
        Overloaded{
            [&](const SimpleInventoryItem& unique) { return RemoveUnique(unique, sink); },
            [&]<StackAmount T>(const StackableInventoryItem<T>& stack) { return RemoveStack(stack, item, sink); },
        },
        item.Value());
}

void InventoryItemCollection::ClearItems() {
    // Walks a copy, as each removal notifies handlers that may change the tables. Each stack is
    // asked for its full copied amount, so one already at zero also sends a removal event, with
    // amount 0.
    for (const InventoryItem& stack : AllItems()) {
        if (stack.AsUnique() == nullptr) RemoveItem(stack, "");
    }
    // The ids are saved first because clearing the table discards them. The flags are refreshed
    // only once all unique items are gone, so no handler sees a half-cleared set.
    std::vector<std::string> ids;
    for (const auto& [id, unique] : uniqueItems_) ids.push_back(id);
    uniqueItems_.Clear();
    for (const std::string& id : ids) RefreshPresence(id);
}

}  // namespace px::inventory
