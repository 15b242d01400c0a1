/*
 * Runs a placement's cycle of showing and reloading. Show asks the provider whether the unit is
 * ready and starts ShowAndReload, which awaits the result, announces a success and asks for the
 * next ad through Reload. Initialize has to ask for the first ad, because a show that finds none
 * ready does not.
 */
#include "common/ads/rewarded_ad.h"

#include <utility>

#include "core/tasks/scheduler.h"

namespace px::ads {

RewardedAd::RewardedAd(std::string adId, std::string name, std::function<void()> onSuccess,
                       std::function<void()> onAdNotAvailable, std::shared_ptr<IRewardedAdProvider> provider)
    : adId_(std::move(adId)),
      name_(std::move(name)),
      onSuccessCallback_(std::move(onSuccess)),
      onAdNotAvailable_(std::move(onAdNotAvailable)),
      provider_(std::move(provider)) {}

tasks::Task<ShowResult> RewardedAd::Show(AdParameters optionalParameters) {
    if (!provider_->IsRewardedAdReady(adId_)) {
        if (onAdNotAvailable_) onAdNotAvailable_();
        return tasks::Task<ShowResult>::FromResult(ShowResult::Failure);
    }
    return scope_.Start(&RewardedAd::ShowAndReload, this, std::move(optionalParameters));
}

tasks::Task<ShowResult> RewardedAd::ShowAndReload(AdParameters optionalParameters) {
    const ShowResult result = co_await provider_->ShowRewardedAd(adId_, name_);
    if (result == ShowResult::Success) {
        onSuccess_.OnNext(optionalParameters);
        if (onSuccessCallback_) onSuccessCallback_();
    }
    // Also after a Failure; otherwise nothing here would ask for the unit's next ad.
    ReloadImmediate();
    co_return result;
}

void RewardedAd::Reload(TimeSpan delay) {
    if (delay <= TimeSpan()) {
        provider_->LoadRewardedAd(adId_);
        return;
    }
    // The wait belongs to the scope, so Dispose drops a delayed load as well as a pending show.
    scope_.Start(&RewardedAd::LoadAfter, this, delay).Forget();
}

tasks::Task<> RewardedAd::LoadAfter(TimeSpan delay) {
    co_await tasks::Delay(delay, tasks::DelayClock::Scaled);
    provider_->LoadRewardedAd(adId_);
}

void RewardedAd::Dispose() {
    disposables_.Clear();
    scope_.Cancel();
}

}  // namespace px::ads
