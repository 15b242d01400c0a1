#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "common/saving/record_codec.h"
#include "core/collections/insertion_ordered_map.h"

namespace px::random_shop {

// One offer on display.
struct RandomShopItemSaveData {
    std::optional<std::string> id;
    int32_t purchasesLeft = 0;

    static constexpr auto Members() {
        return std::tuple{saving::Member("Id", &RandomShopItemSaveData::id),
                          saving::Member("PurchasesLeft", &RandomShopItemSaveData::purchasesLeft)};
    }

    bool operator==(const RandomShopItemSaveData&) const = default;
};

// One shop. Its offers are written and restored in the order the dictionary lists them: the order they were shown
// in.
struct RandomShopSaveData {
    std::optional<std::string> id;
    InsertionOrderedMap<std::string, RandomShopItemSaveData> itemSaveData;
    // Ad rerolls used in the current cycle.
    int32_t rerollsWithAdCount = 0;

    static constexpr auto Members() {
        return std::tuple{saving::Member("Id", &RandomShopSaveData::id),
                          saving::Member("ItemSaveData", &RandomShopSaveData::itemSaveData),
                          saving::Member("RerollsWithAdCount", &RandomShopSaveData::rerollsWithAdCount)};
    }

    bool operator==(const RandomShopSaveData&) const = default;
};

struct RandomShopSaveDataCollection {
    // Shop id to its shop.
    std::map<std::string, RandomShopSaveData> events;

    static constexpr auto Members() {
        return std::tuple{saving::Member("Events", &RandomShopSaveDataCollection::events)};
    }

    bool operator==(const RandomShopSaveDataCollection&) const = default;
};

}  // namespace px::random_shop
