/*
 * Visits the entries until one counts as something held, so an empty span gives true.
 */
#include "common/inventory/inventory_item_collection_extensions.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace px::inventory {

bool IsEmpty(std::span<const InventoryItem> items) {
    return std::ranges::none_of(items, [](const InventoryItem& item) {
        return std::visit(
            []<typename Item>(const Item& held) {
                if constexpr (std::same_as<Item, SimpleInventoryItem>) {
                    return true;
                } else {
                    // The zero takes the amount's own type; a stack at zero, below it or at NaN
                    // counts as nothing.
                    return held.Amount() > std::remove_cvref_t<decltype(held.Amount())>{};
                }
            },
            item.Value());
    });
}

}  // namespace px::inventory
