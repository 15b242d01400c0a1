/*
 * Adds one to a saved total for each success the given placements signal; successes before
 * Initialize are not counted.
 */
#include "common/ads/ads_watched_counter.h"

#include <utility>

#include "core/math/saturating_int.h"

namespace px::ads {

AdsWatchedCounter::AdsWatchedCounter(int32_t savedCount, std::vector<std::shared_ptr<IRewardedAd>> rewardedAds)
    : adsWatchedCount_(savedCount), rewardedAds_(std::move(rewardedAds)) {}

void AdsWatchedCounter::Initialize() {
    for (const std::shared_ptr<IRewardedAd>& ad : rewardedAds_) {
        // The sum saturates, so a count at the int32_t maximum stays there.
        disposables_ += ad->OnSuccess().Subscribe(
            [this](const AdParameters&) { adsWatchedCount_.Set(math::SaturatingAdd(adsWatchedCount_.Value(), 1)); });
    }
}

}  // namespace px::ads
