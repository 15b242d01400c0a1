#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_presentation_provider.h"

// How the draw's screens write a reward.
namespace px::presentation::live_ops {

// An int stack's amount, a big number rounded down, a float cut toward zero; 1 for an item without an amount.
inline int32_t WholeAmount(const inventory::InventoryItem& item) {
    if (const auto* ints = item.AsStack<int32_t>()) return ints->Amount();
    if (const auto* bigs = item.AsStack<BigDouble>()) return FloorToInt(bigs->Amount());
    if (const auto* floats = item.AsStack<float>()) {
        const float whole = std::trunc(floats->Amount());
        return std::abs(whole) < 2.1e9F ? static_cast<int32_t>(whole) : std::numeric_limits<int32_t>::min();
    }
    return 1;
}

inline bool HasAmount(const inventory::InventoryItem& item) {
    return item.AsStack<int32_t>() || item.AsStack<float>() || item.AsStack<BigDouble>();
}

// A stack's amount as the item presentations write it; an item without an amount by its name.
inline std::string AmountText(const inventory::InventoryItem& item,
                              const inventory::IInventoryItemPresentationProvider& provider) {
    if (!HasAmount(item)) return provider.GetConfig(item.TypeId()).singular;
    return provider.Present(item, "{amount}");
}

}  // namespace px::presentation::live_ops
