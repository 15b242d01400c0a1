#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/ads/rewarded_ad_reactive_asset.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/subscription.h"
#include "sdk/ads/rewarded_ad_provider.h"
#include "sdk/analytics/analytics_service.h"

namespace px::ads {

// Reports every rewarded-ad success, as "rewarded_ad_success" with the placement's name and the show's extra
// parameters, and every ad revenue, from Initialize to Dispose. The game does not install it.
class AdsAnalyticsListener final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    static constexpr std::string_view RewardedAdSuccessEventName = "rewarded_ad_success";
    static constexpr std::string_view RewardedAdPlacementParameterName = "ad_placement";

    AdsAnalyticsListener(std::shared_ptr<analytics::IAnalyticsService> analyticsService,
                         std::vector<std::shared_ptr<RewardedAdReactiveAsset>> rewardedAds,
                         std::shared_ptr<IRewardedAdProvider> rewardedAdProvider)
        : analyticsService_(std::move(analyticsService)),
          rewardedAds_(std::move(rewardedAds)),
          rewardedAdProvider_(std::move(rewardedAdProvider)) {}

    // An extra parameter named "ad_placement" is std::invalid_argument, raised in the success's handler.
    void Initialize() override;
    void Dispose() override { disposables_.Clear(); }

private:
    std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
    std::vector<std::shared_ptr<RewardedAdReactiveAsset>> rewardedAds_;
    std::shared_ptr<IRewardedAdProvider> rewardedAdProvider_;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::ads
