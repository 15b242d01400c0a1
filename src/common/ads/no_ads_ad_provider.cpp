/*
 * Answers shows without an ad: a show only signals its placement, and the two streams without data
 * end for each subscriber.
 */
#include "common/ads/no_ads_ad_provider.h"

namespace px::ads {

namespace {

template <typename T>
rx::Observable<T> CompletedAtOnce() {
    return rx::Observable<T>([](const rx::Observer<T>& observer) {
        observer.OnCompleted();
        return rx::Subscription{};
    });
}

}  // namespace

tasks::Task<ShowResult> NoAdsAdProvider::ShowRewardedAd(std::string, std::string placement) {
    // Sent within the call, so listeners hear of the show before the caller has the result.
    onAdShown_.OnNext(placement);
    return tasks::Task<ShowResult>::FromResult(ShowResult::Success);
}

rx::Observable<RevenuePaidData> NoAdsAdProvider::OnRevenuePaid() const {
    return CompletedAtOnce<RevenuePaidData>();
}

rx::Observable<TimeSpan> NoAdsAdProvider::OnAdShownDuration() const {
    return CompletedAtOnce<TimeSpan>();
}

}  // namespace px::ads
