#pragma once

#include <span>
#include <string_view>

#include "common/inventory/inventory_item.h"

namespace px::inventory {

// False as soon as an entry is a stack above zero or a unique item: whether a list of rewards is worth showing.
bool IsEmpty(std::span<const InventoryItem> items);

// The sum of the amounts of every stack of amount type T with that id.
template <StackAmount T>
T GetTotalAmount(std::span<const InventoryItem> items, std::string_view id) {
    T total{};
    for (const InventoryItem& item : items) {
        const StackableInventoryItem<T>* stack = item.AsStack<T>();
        if (stack != nullptr && stack->Id() == id) total = total + stack->Amount();
    }
    return total;
}

}  // namespace px::inventory
