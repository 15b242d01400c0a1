#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::random_shop {

// One possible offer. It is free when isFree is set, an ad offer when only requiresAdWatch is, and paid otherwise.
struct RandomShopItemConfig {
    std::string id;
    inventory::SerializableInventoryItemCollection rewards;
    inventory::SerializableInventoryItemCollection cost;
    bool isFree = false;
    bool requiresAdWatch = false;
    int32_t purchasableAmount = 0;
    // On offer after every fresh draw; rerolls ignore it.
    bool isGuaranteed = false;
    float weight = 0;

    bool IsAdOffer() const { return !isFree && requiresAdWatch; }
    bool IsPaid() const { return !isFree && !requiresAdWatch; }

    bool operator==(const RandomShopItemConfig&) const = default;
};

struct RandomShopConfig {
    std::string id;
    // The number of offers a draw aims at.
    int32_t itemAmount = 0;
    // Rerolls after a rewarded ad per restart cycle.
    int32_t maxAdRerolls = 0;
    inventory::SerializableInventoryItemCollection rerollCost;
    // In configuration order.
    std::vector<RandomShopItemConfig> items;

    bool operator==(const RandomShopConfig&) const = default;
};

using RandomShopConfigReactiveAsset = reactive_assets::ReactiveAsset<RandomShopConfig>;

// The shops of a sheet keyed by "Id": "ItemAmount", "MaxAdRerolls", the item list "RerollCost", and one item per
// sub-row of "Item" ("Item.Id", the item lists "Item.Rewards" and "Item.Cost", "Item.IsFree",
// "Item.RequiresAdWatch", "Item.PurchasableAmount", "Item.IsGuaranteed", "Item.Weight"). Throws
// sheets::SheetError naming the row and column of a cell that does not read.
std::vector<RandomShopConfig> ReadRandomShopConfigs(const sheets::Table& table);

}  // namespace px::random_shop
