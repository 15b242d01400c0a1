/*
 * Bridges the SDK's event callbacks and the coroutines that await a show. Show registers a pending
 * entry under the ad unit, calls the SDK and waits on the entry's completion source; the
 * subscriptions made in Initialize find the entry by unit id, note the reward in it and complete
 * it on hiding or on a display failure. Loading runs beside this: a failed load schedules
 * RetryLoad, which asks the SDK again, with no limit on the retries. Initialize has to come before
 * the first show, since its subscriptions are what completes one.
 */
#include "common/ads/mediation_ad_provider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"

namespace px::ads {

namespace {

constexpr std::string_view RevenueCurrency = "USD";
constexpr int LongestRetryExponent = 6;

}  // namespace

MediationAdProvider::MediationAdProvider(std::shared_ptr<IMediationSdk> sdk,
                                         std::shared_ptr<crash_reports::ICrashReporter> crashReporter)
    : sdk_(std::move(sdk)), crashReporter_(std::move(crashReporter)) {}

void MediationAdProvider::Initialize() {
    sdkEvents_ +=
        sdk_->OnRewardedAdLoaded().Subscribe([this](const RewardedAdEvent&) { lastAdFailedToDisplay_ = false; });
    sdkEvents_ +=
        sdk_->OnRewardedAdLoadFailed().Subscribe([this](const RewardedAdErrorEvent& event) { OnLoadFailed(event); });
    sdkEvents_ += sdk_->OnRewardedAdDisplayed().Subscribe([](const RewardedAdEvent&) {});
    sdkEvents_ += sdk_->OnRewardedAdClicked().Subscribe([](const RewardedAdEvent&) {});
    sdkEvents_ += sdk_->OnRewardedAdRevenuePaid().Subscribe([this](const RewardedAdEvent& event) {
        onRevenuePaid_.OnNext(
            RevenuePaidData(event.info.networkName, event.adUnitId, std::string(RevenueCurrency), event.info.revenue));
    });
    sdkEvents_ += sdk_->OnRewardedAdHidden().Subscribe([this](const RewardedAdEvent& event) {
        scope_.Start(&MediationAdProvider::CompleteAfterAFrame, this, event.adUnitId).Forget();
    });
    sdkEvents_ += sdk_->OnRewardedAdDisplayFailed().Subscribe([this](const RewardedAdErrorEvent& event) {
        Complete(event.adUnitId, ShowResult::Failure);
        crashReporter_->Log(
            fmt::format("Ad {} failed to display: {}, {}", event.adUnitId, event.error.code, event.error.message));
        lastAdFailedToDisplay_ = true;
    });
    sdkEvents_ += sdk_->OnRewardedAdReceivedReward().Subscribe([this](const RewardedAdEvent& event) {
        // A reward for a unit with no pending show belongs to no show: keeping it would pay the next one.
        if (auto found = pendingShows_.find(event.adUnitId); found != pendingShows_.end()) {
            // Only noted here; the show completes when the hidden event arrives.
            found->second.result = ShowResult::Success;
        }
    });
}

void MediationAdProvider::LoadRewardedAd(std::string_view adId) {
    loadRetryCount_.insert_or_assign(std::string(adId), 0);
    sdk_->LoadRewardedAd(adId);
}

tasks::Task<ShowResult> MediationAdProvider::ShowRewardedAd(std::string adId, std::string placement) {
    // A second entry would replace the pending one, and the first show would then never be
    // completed.
    if (pendingShows_.contains(adId)) {
        log::Warning("Ad {} is already being shown; the second show fails", adId);
        return tasks::Task<ShowResult>::FromResult(ShowResult::Failure);
    }
    return scope_.Start(&MediationAdProvider::Show, this, std::move(adId), std::move(placement));
}

tasks::Task<ShowResult> MediationAdProvider::Show(std::string adId, std::string placement) {
    isWatchingAd_.Set(true);
    const TimeSpan started = tasks::CurrentScheduler().RealTime();
    auto completion = std::make_shared<tasks::CompletionSource<ShowResult>>();
    // Registered before the SDK is called, so an event raised within that call already finds the
    // entry.
    pendingShows_.insert_or_assign(adId, PendingShow{.completion = completion});
    try {
        sdk_->ShowRewardedAd(adId, placement);
    } catch (...) {
        // Left in place, the entry would make every later show of this unit answer Failure.
        pendingShows_.erase(adId);
        isWatchingAd_.Set(false);
        throw;
    }
    const ShowResult result = co_await completion->GetTask();
    // Removed first, so the unit no longer counts as pending while the listeners below run. The
    // signals go out for a Failure too.
    pendingShows_.erase(adId);
    onAdShownDuration_.OnNext(tasks::CurrentScheduler().RealTime() - started);
    onAdShown_.OnNext(placement);
    isWatchingAd_.Set(false);
    co_return result;
}

void MediationAdProvider::Complete(const std::string& adId, ShowResult result) {
    const auto found = pendingShows_.find(adId);
    if (found == pendingShows_.end()) return;
    const std::shared_ptr<tasks::CompletionSource<ShowResult>> completion = found->second.completion;
    completion->TrySetResult(result);
}

tasks::Task<> MediationAdProvider::CompleteAfterAFrame(std::string adId) {
    // A reward the SDK reports just after hiding the ad still counts.
    co_await tasks::NextFrame();
    // Looked up only after the wait, because the show may have ended meanwhile, for example by a
    // display failure.
    const auto found = pendingShows_.find(adId);
    if (found == pendingShows_.end()) co_return;
    Complete(adId, lastAdFailedToDisplay_ ? ShowResult::Failure : found->second.result);
}

void MediationAdProvider::OnLoadFailed(const RewardedAdErrorEvent& event) {
    // A unit not counted yet starts from 0, so its first failure gives 1.
    const int count = ++loadRetryCount_[event.adUnitId];
    if (count >= MaxLoadRetryCount) {
        log::Error("Ad {} failed to load for {} attempts! {}, {}, {}", event.adUnitId, count, event.error.code,
                   event.error.message, event.error.loadFailureInfo);
    }
    // Also reached after the error is logged: the limit changes the logging, not the retrying.
    scope_.Start(&MediationAdProvider::RetryLoad, this, event.adUnitId, count).Forget();
}

tasks::Task<> MediationAdProvider::RetryLoad(std::string adId, int count) {
    co_await tasks::Delay(LoadRetryDelay(count), tasks::DelayClock::Scaled);
    // Directly, so that the count goes on: only LoadRewardedAd starts it again.
    sdk_->LoadRewardedAd(adId);
}

TimeSpan MediationAdProvider::LoadRetryDelay(int count) {
    // Failure 1 waits 2 s and failure 3 waits 8 s; from failure 6 on the exponent stays 6 and the
    // wait 64 s.
    return TimeSpan::FromSeconds(std::exp2(std::min(LongestRetryExponent, count)));
}

}  // namespace px::ads
