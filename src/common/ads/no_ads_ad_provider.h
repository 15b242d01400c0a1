#pragma once

#include <string>
#include <string_view>

#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "sdk/ads/rewarded_ad_provider.h"

namespace px::ads {

// The provider the game runs with: it shows nothing, every placement is always ready, and every show succeeds
// within the call. It never earns revenue and is never watching an ad.
class NoAdsAdProvider final : public IRewardedAdProvider {
public:
    bool IsRewardedAdReady(std::string_view) const override { return true; }
    void LoadRewardedAd(std::string_view) override {}
    // Reports the placement on OnAdShown and answers Success, already completed.
    tasks::Task<ShowResult> ShowRewardedAd(std::string adId, std::string placement) override;
    // Both complete at once without a value.
    rx::Observable<RevenuePaidData> OnRevenuePaid() const override;
    rx::Observable<TimeSpan> OnAdShownDuration() const override;
    rx::Observable<std::string> OnAdShown() const override { return onAdShown_.AsObservable(); }
    const rx::ReadOnlyProperty<bool>& IsWatchingAd() const override { return isWatchingAd_; }

private:
    rx::Subject<std::string> onAdShown_;
    rx::Property<bool> isWatchingAd_{false};
};

}  // namespace px::ads
