#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/sheets/table.h"

namespace px::shop {

struct ShopIds {
    struct OfferCategories {
        static constexpr std::string_view SpecialOffersCategoryId = "SpecialOffers";
        static constexpr std::string_view HardCurrencyOffersCategoryId = "HardCurrencyOffers";
        static constexpr std::string_view ResourceExchangeOfferCategoryId = "ResourceExchangeOffers";
    };
    // Every fixed offer id begins with it. Offer ids are also the source tags of their rewards.
    static constexpr std::string_view OfferIdPrefix = "com.morvantis.shop.";
    static constexpr std::string_view StarterPackOffer = "com.morvantis.shop.starterpack";
    static constexpr std::string_view HardCurrencyFreeOffer = "com.morvantis.shop.freeclaimablehardcurrency";
};

// An offer described by its contents.
struct InventoryItemOfferConfig {
    std::string id;
    std::string title;
    inventory::SerializableInventoryItemCollection rewards;

    bool operator==(const InventoryItemOfferConfig&) const = default;
};

struct StarterPackOfferConfig {
    std::string id;
    std::string title;
    // The length of the pack's window from the first start.
    int32_t timeAvailableMinutes = 0;
    inventory::SerializableInventoryItemCollection rewards;

    bool operator==(const StarterPackOfferConfig&) const = default;
};

// Sells an amount of "shards", "soft-currency" or "hero-xp" that follows the player's progress for a fixed price
// in "hard-currency". Its id is the reward currency's.
struct ResourceExchangeOfferConfig {
    std::string title;
    int32_t hardCurrencyCost = 0;
    std::string rewardCurrencyId;
    BigDouble minRewardAmount;
    BigDouble maxRewardAmount;
    // The multiple of the progress value the amount is.
    BigDouble rewardScalingValue;

    const std::string& Id() const { return rewardCurrencyId; }
    bool operator==(const ResourceExchangeOfferConfig&) const = default;
};

struct ShopConfig {
    StarterPackOfferConfig starterPackOffer;
    // Element 0 is the free daily claim, the others the hard-currency packs.
    std::vector<InventoryItemOfferConfig> hardCurrencyOffers;
    // In sequence order.
    std::vector<InventoryItemOfferConfig> sequentialSpecialOffers;
    std::vector<ResourceExchangeOfferConfig> resourceExchangeOffers;

    bool operator==(const ShopConfig&) const = default;
};

// The kinds of row of the offers sheet, by its "Kind" column.
struct ShopOfferKinds {
    static constexpr std::string_view StarterPack = "StarterPack";
    static constexpr std::string_view HardCurrency = "HardCurrency";
    static constexpr std::string_view SequentialSpecial = "SequentialSpecial";
};

// Reads the offers sheet (Id, Kind, Title, TimeAvailableMinutes, Rewards.*: the rows of each kind in order, one
// starter pack) and the exchange sheet (Title, RewardCurrencyId, HardCurrencyCost, MinRewardAmount,
// MaxRewardAmount, RewardScalingValue). Throws sheets::SheetError for an unknown kind or a second starter pack.
ShopConfig ReadShopConfig(const sheets::Table& offers, const sheets::Table& exchangeOffers);

}  // namespace px::shop
