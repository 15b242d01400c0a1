#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/inventory/inventory_item.h"
#include "engine/math/rect.h"

namespace px::flying_icons {

// A sprite by name with its width over its height, so that a flying icon keeps the sprite's shape.
struct FlyingIcon {
    std::string sprite;
    float aspect = 1;

    bool operator==(const FlyingIcon&) const = default;
};

// The icon of an item's type for a pixel size; flying icons always ask for FlyingIconPixelSize.
using ItemIconLookup = std::function<FlyingIcon(const inventory::InventoryItem& item, int pixelSize)>;
inline constexpr int FlyingIconPixelSize = 64;

// How many icons an item is worth: an int stack its amount, a float stack its amount rounded to the nearest
// whole number (halves to even), a big-number stack its floor, a unique item 1.
int32_t FlyingAmountOf(const inventory::InventoryItem& item);

// Shows bursts of icons that fly from a point of the window to where it stands.
class IFlyingIconsConsumer {
public:
    virtual ~IFlyingIconsConsumer() = default;
    virtual void Show(Vec2 source, int32_t amount, const FlyingIcon& icon) = 0;
    // The item's amount and its icon.
    void Show(Vec2 source, const inventory::InventoryItem& item, const ItemIconLookup& icons) {
        Show(source, FlyingAmountOf(item), icons ? icons(item, FlyingIconPixelSize) : FlyingIcon{});
    }
};

}  // namespace px::flying_icons
