#pragma once

#include <string>

#include "common/reactive_assets/reactive_asset.h"
#include "engine/render/color.h"

namespace px::inventory {

// How one item type looks: its names, description, inline text icon, sprite, colours and how its amount shows.
struct InventoryItemPresentationConfig {
    // A stack's id, or the type id of unique items.
    std::string typeId;
    // The name for an amount of exactly 1.
    std::string singular;
    // The name for every other amount.
    std::string plural;
    std::string description;
    // Markup the label renders as the item's inline icon; what "{sprite}" becomes.
    std::string textSpriteTag;
    // The name of the item's art (content/art/NAME.svg), drawn at any size.
    std::string sprite;
    // A negative amount is written as 0.
    bool doNotPresentNegativeAmount = false;
    Color primaryPresentationColor{0, 0, 0, 0};
    Color secondaryPresentationColor{0, 0, 0, 0};
    // When false, "{amount}" becomes the empty text.
    bool displayAmount = true;

    bool operator==(const InventoryItemPresentationConfig&) const = default;

    class Builder;
};

// Builds configurations one after another: Build hands over what was set and starts afresh, so nothing set for
// one configuration carries over to the next.
class InventoryItemPresentationConfig::Builder {
public:
    Builder& SetTypeId(std::string value);
    Builder& SetSingular(std::string value);
    Builder& SetPlural(std::string value);
    Builder& SetDescription(std::string value);
    Builder& SetTextSpriteTag(std::string value);
    Builder& SetSprite(std::string value);
    Builder& SetDoNotPresentNegativeAmount(bool value);
    Builder& SetPrimaryPresentationColor(Color value);
    Builder& SetSecondaryPresentationColor(Color value);
    Builder& SetDisplayAmount(bool value);

    InventoryItemPresentationConfig Build();

private:
    InventoryItemPresentationConfig config_;
};

// One configured item type's presentation; the container binds its stored default under the asset's id.
using InventoryItemPresentationConfigReactiveAsset = reactive_assets::ReactiveAsset<InventoryItemPresentationConfig>;

}  // namespace px::inventory
