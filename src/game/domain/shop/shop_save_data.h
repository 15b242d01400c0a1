#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "common/saving/record_codec.h"
#include "core/time/date_time.h"

namespace px::shop {

struct ShopSaveData {
    // Keyed by StripDotsFromOfferId of the offer id.
    std::map<std::string, int32_t> boughtCountByOfferId;
    // Local time; the zero timestamp when never claimed.
    DateTimeOffset lastFreeHardCurrencyOfferClaimTime;
    // The zero timestamp until the first start sets it.
    DateTimeOffset starterPackTimeUntilNotAvailableTimestamp;

    static constexpr auto Members() {
        return std::tuple{
            saving::Member("BoughtCountByOfferId", &ShopSaveData::boughtCountByOfferId),
            saving::Member("LastFreeHardCurrencyOfferClaimTime", &ShopSaveData::lastFreeHardCurrencyOfferClaimTime),
            saving::Member("StarterPackTimeUntilNotAvailableTimestamp",
                           &ShopSaveData::starterPackTimeUntilNotAvailableTimestamp),
        };
    }

    // The only way keys are formed: every "." becomes "DOT".
    static std::string StripDotsFromOfferId(std::string_view offerId) {
        std::string key;
        for (const char c : offerId) {
            if (c == '.') {
                key += "DOT";
            } else {
                key += c;
            }
        }
        return key;
    }

    bool operator==(const ShopSaveData&) const = default;
};

}  // namespace px::shop
