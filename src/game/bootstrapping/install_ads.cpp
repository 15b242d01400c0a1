#include <memory>
#include <string>

#include "common/ads/ads_watched_counter.h"
#include "common/ads/no_ads_ad_provider.h"
#include "common/ads/rewarded_ad.h"
#include "common/ads/rewarded_ad_reactive_asset.h"
#include "game/bootstrapping/bootstrap_project.h"

namespace px::game {

void BootstrapProjectInternal::InstallAds() {
    // The mediation provider of the ad SDK joins here once it exists.
    const auto provider = std::make_shared<ads::NoAdsAdProvider>();
    Bind<ads::NoAdsAdProvider>(provider);
    Bind<ads::IRewardedAdProvider>(provider);
    BindAllReactiveAssets<ads::RewardedAdReactiveAsset, ads::IRewardedAd>(
        [&provider](const std::shared_ptr<ads::RewardedAdReactiveAsset>& asset) {
            return std::make_shared<ads::RewardedAd>(asset->AdId(), asset->Name(), nullptr, nullptr, provider);
        });
    // The instant-income offer, the timed placements and the timed boosts take their places here.
    Bind<ads::AdsWatchedCounter>(std::make_shared<ads::AdsWatchedCounter>(saveData_->metaSaveData->totalAdsWatchedCount,
                                                                          GetAll<ads::IRewardedAd>().ToVector()));
}

}  // namespace px::game
