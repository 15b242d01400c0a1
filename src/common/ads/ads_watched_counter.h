#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/ads/rewarded_ad.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"

namespace px::ads {

// The successful shows of the player's whole history: the saved total plus one for every success of any of the
// placements from Initialize on.
class AdsWatchedCounter final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    AdsWatchedCounter(int32_t savedCount, std::vector<std::shared_ptr<IRewardedAd>> rewardedAds);

    // The current count when subscribed, then each change.
    const rx::ReadOnlyProperty<int32_t>& AdsWatchedCount() const { return adsWatchedCount_; }

    void Initialize() override;
    void Dispose() override { disposables_.Clear(); }

private:
    rx::Property<int32_t> adsWatchedCount_;
    std::vector<std::shared_ptr<IRewardedAd>> rewardedAds_;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::ads
