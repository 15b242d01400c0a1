/*
 * Forwards rewarded-ad events to the analytics service through subscriptions kept in one bag. Each
 * placement gets its own success handler, which puts the placement's name first and then appends
 * the converted show parameters. Revenue is taken once from the provider, not per placement.
 */
#include "common/ads/ads_analytics_listener.h"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace px::ads {

namespace {

// The kinds an ad parameter may hold; anything else is sent as "?".
analytics::AnalyticsValue ToAnalyticsValue(const std::any& value) {
    // The pointer form of any_cast gives null on a mismatch and matches exact types only, so each
    // width is tried separately; an unsigned integer, for one, ends as "?".
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return std::string(*text);
    if (const auto* number = std::any_cast<int32_t>(&value)) return *number;
    if (const auto* number = std::any_cast<int64_t>(&value)) return *number;
    if (const auto* number = std::any_cast<float>(&value)) return *number;
    if (const auto* number = std::any_cast<double>(&value)) return *number;
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
    return std::string("?");
}

}  // namespace

void AdsAnalyticsListener::Initialize() {
    for (const std::shared_ptr<RewardedAdReactiveAsset>& asset : rewardedAds_) {
        const std::shared_ptr<IRewardedAd> ad = asset->Value();
        // An asset that has no ad at this moment is skipped for good, as later changes of its
        // value are not watched.
        if (!ad) continue;
        disposables_ += ad->OnSuccess().Subscribe([this, name = asset->Name()](const AdParameters& parameters) {
            analytics::AnalyticsAttributes attributes{{std::string(RewardedAdPlacementParameterName), name}};
            if (parameters) {
                for (const auto& [key, value] : *parameters) {
                    // The name is already in the list, so this catches a parameter called
                    // "ad_placement" as well as a repeated key. The throw comes before LogEvent,
                    // so that success is not reported.
                    if (std::ranges::any_of(attributes, [&key](const auto& entry) { return entry.first == key; })) {
                        throw std::invalid_argument(
                            fmt::format("An item with the same key has already been added: {}", key));
                    }
                    attributes.emplace_back(key, ToAnalyticsValue(value));
                }
            }
            analyticsService_->LogEvent(RewardedAdSuccessEventName, attributes);
        });
    }
    disposables_ += rewardedAdProvider_->OnRevenuePaid().Subscribe([this](const RevenuePaidData& paid) {
        analyticsService_->LogAdRevenuePaid(paid.AdNetwork(), paid.AdUnitId(), paid.Currency(), paid.Revenue(),
                                            nullptr);
    });
}

}  // namespace px::ads
