/*
 * Turns two sheets into one ShopConfig. Rows of the offers sheet are sorted by their kind into the
 * starter pack or one of two lists, and rows of the exchange sheet become exchange offers. A bad
 * row ends the read with an exception that carries its file and row, so no partly filled config is
 * returned.
 */
#include "game/domain/shop/shop_config.h"

#include <fmt/format.h>

#include "common/sheets/common_cells.h"
#include "common/sheets/sheet_error.h"

namespace px::shop {

ShopConfig ReadShopConfig(const sheets::Table& offers, const sheets::Table& exchangeOffers) {
    ShopConfig config;
    bool starterPackRead = false;
    for (const auto& [id, item] : offers.GetTableItems("Id")) {
        const auto kind = item.Get<std::string>("Kind");
        const auto title = item.Get<std::string>("Title");
        const auto rewards = item.Get<inventory::SerializableInventoryItemCollection>("Rewards");
        if (kind == ShopOfferKinds::StarterPack) {
            // Checked before the assignment, so a second pack cannot overwrite the first. A sheet
            // without a starter pack passes and leaves the default offer, with an empty id and 0
            // minutes.
            if (starterPackRead) {
                throw sheets::SheetError(sheets::SheetErrorKind::DuplicateKey, "a second starter pack", "kind",
                                         item.Origin().firstRow, item.Origin().file);
            }
            starterPackRead = true;
            // The time column is read in this branch only; rows of other kinds are not asked for
            // it.
            config.starterPackOffer = {.id = id,
                                       .title = title,
                                       .timeAvailableMinutes = item.Get<int32_t>("TimeAvailableMinutes"),
                                       .rewards = rewards};
        } else if (kind == ShopOfferKinds::HardCurrency) {
            config.hardCurrencyOffers.push_back({.id = id, .title = title, .rewards = rewards});
        } else if (kind == ShopOfferKinds::SequentialSpecial) {
            config.sequentialSpecialOffers.push_back({.id = id, .title = title, .rewards = rewards});
        } else {
            throw sheets::SheetError(sheets::SheetErrorKind::Format, fmt::format("Unknown offer kind {}", kind), "kind",
                                     item.Origin().firstRow, item.Origin().file);
        }
    }
    // The key serves as both currency and offer id. It is not compared with the known currencies
    // here; ResourceExchangeOfferAmount throws for an unknown one when it is built.
    for (const auto& [id, row] : exchangeOffers.GetRowsByKey("RewardCurrencyId")) {
        config.resourceExchangeOffers.push_back({.title = row.Get<std::string>("Title"),
                                                 .hardCurrencyCost = row.Get<int32_t>("HardCurrencyCost"),
                                                 .rewardCurrencyId = id,
                                                 .minRewardAmount = row.Get<BigDouble>("MinRewardAmount"),
                                                 .maxRewardAmount = row.Get<BigDouble>("MaxRewardAmount"),
                                                 .rewardScalingValue = row.Get<BigDouble>("RewardScalingValue")});
    }
    return config;
}

}  // namespace px::shop
