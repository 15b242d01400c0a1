/*
 * Declares a bridge between the rewarded-ad provider and the attribution controller. It shares
 * ownership of both and keeps its revenue subscription in a bag that Initialize fills and Dispose
 * clears.
 */
#pragma once

#include <memory>

#include "common/attribution/attribution_controller.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/subscription.h"
#include "sdk/ads/rewarded_ad_provider.h"

namespace px::attribution {

// Reports every ad revenue of the rewarded-ad provider to the attribution SDK, from Initialize to Dispose.
class AttributionAdsAnalyticsListener final : public initializables::IInitializable,
                                              public dependency_injection::IDisposable {
public:
    AttributionAdsAnalyticsListener(std::shared_ptr<ads::IRewardedAdProvider> rewardedAdProvider,
                                    std::shared_ptr<AttributionController> controller)
        : rewardedAdProvider_(std::move(rewardedAdProvider)), controller_(std::move(controller)) {}

    void Initialize() override;
    void Dispose() override { disposables_.Clear(); }

private:
    std::shared_ptr<ads::IRewardedAdProvider> rewardedAdProvider_;
    std::shared_ptr<AttributionController> controller_;
    // The handler in this bag captures the listener itself. Declared last, the bag is destroyed
    // before the provider and controller pointers.
    rx::SubscriptionBag disposables_;
};

}  // namespace px::attribution
