#pragma once

#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"

namespace px::inventory {

// The items a new game starts with. Start-up adds them once, when the saved session count is 0, through the
// outermost layer of the player inventory with no faucet.
struct StartingInventoryConfig {
    SerializableInventoryItemCollection startingInventory;

    bool operator==(const StartingInventoryConfig&) const = default;
};

// The container binds its stored default under StartingInventoryConfig.
using StartingInventoryConfigReactiveAsset = reactive_assets::ReactiveAsset<StartingInventoryConfig>;

}  // namespace px::inventory
