/*
 * Works out how many icons an item is worth and passes its burst on to one consumer. The item form
 * of Show fills in the key, amount and icon, then ends in the keyed form, which reads the last
 * pointer in that key's list. Adding appends to the list and removing erases from it; the pointers
 * are plain, so registering does not keep a consumer alive.
 */
#include "common/flying_icons/flying_icons_controller.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "common/big_numbers/big_double.h"

namespace px::flying_icons {

// For a float stack, 2.5 gives 2 and 3.5 gives 4.
int32_t FlyingAmountOf(const inventory::InventoryItem& item) {
    if (const auto* stack = item.AsStack<int32_t>()) return stack->Amount();
    // The default rounding mode sends halves to the even neighbour.
    if (const auto* stack = item.AsStack<float>()) return static_cast<int32_t>(std::nearbyint(stack->Amount()));
    if (const auto* stack = item.AsStack<BigDouble>()) return FloorToInt(stack->Amount());
    return 1;
}

void FlyingIconsController::Show(Vec2 source, const std::string& key, int32_t amount, const FlyingIcon& icon) {
    auto found = consumerStacks_.find(key);
    // RemoveConsumer leaves an emptied list in the map, so a known key can still have no consumer.
    if (found == consumerStacks_.end() || found->second.empty()) return;
    found->second.back()->Show(source, amount, icon);
}

void FlyingIconsController::Show(Vec2 source, const inventory::InventoryItem& item,
                                 const std::optional<std::string>& overrideKey, std::optional<int32_t> overrideAmount) {
    const FlyingIcon icon = icons_ ? icons_(item, FlyingIconPixelSize) : FlyingIcon{};
    Show(source, overrideKey.value_or(item.TypeId()), overrideAmount.value_or(FlyingAmountOf(item)), icon);
}

void FlyingIconsController::AddConsumer(const std::string& key, IFlyingIconsConsumer& consumer) {
    consumerStacks_[key].push_back(&consumer);
}

void FlyingIconsController::RemoveConsumer(const std::string& key, IFlyingIconsConsumer& consumer) {
    auto found = consumerStacks_.find(key);
    if (found == consumerStacks_.end()) return;
    auto& stack = found->second;
    // Erasing the last entry hands the key back to the one registered before it.
    if (auto at = std::ranges::find(stack, &consumer); at != stack.end()) stack.erase(at);
}

}  // namespace px::flying_icons
