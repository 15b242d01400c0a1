/*
 * Follows a rewarded ad's success from the ad, through the asset it is bound to, into a recorded
 * analytics event. The listener hears the ad from Initialize until Dispose.
 */
#include "common/ads/ads_analytics_listener.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ads/ads_test_support.h"
#include "common/ads/no_ads_ad_provider.h"
#include "sdk/analytics/recording_analytics_service.h"

namespace px::ads {
namespace {

TEST(AdsAnalyticsListener, EachSuccessIsAnEventWithItsPlacementAndExtraParameters) {
    auto ad = std::make_shared<testing::ScriptedRewardedAd>();
    auto asset = std::make_shared<RewardedAdReactiveAsset>(
        RewardedAdReactiveAsset::Settings{.id = "TimedAdBoost", .name = "Boosts", .adIdAndroid = "unit"});
    asset->OnBound(dependency_injection::BoundValue::Shared<IRewardedAd>(std::shared_ptr<IRewardedAd>(ad)));
    auto analytics = std::make_shared<analytics::testing::RecordingAnalyticsService>();
    AdsAnalyticsListener listener(analytics, {asset}, std::make_shared<NoAdsAdProvider>());
    listener.Initialize();

    (void)ad->Show(nullptr);
    (void)ad->Show(std::make_shared<const std::map<std::string, std::any, std::less<>>>(
        std::map<std::string, std::any, std::less<>>{{"boost", std::string("Overdrive")}, {"slot", int32_t{2}}}));
    // The placement is the asset's name, "Boosts", and neither its id nor the ad's own name. A
    // show with null parameters sends the placement alone; otherwise the given entries follow it,
    // strings quoted and integers bare.
    EXPECT_EQ(analytics->calls,
              (std::vector<std::string>{"rewarded_ad_success {ad_placement=\"Boosts\"}",
                                        "rewarded_ad_success {ad_placement=\"Boosts\", boost=\"Overdrive\", slot=2}"}));

    listener.Dispose();
    (void)ad->Show(nullptr);
    // The third show still succeeds, but the disposed listener adds no event to the two already
    // recorded.
    EXPECT_EQ(analytics->calls.size(), 2u);
}

}  // namespace
}  // namespace px::ads
