#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"
#include "sdk/ads/mediation_sdk.h"
#include "sdk/ads/rewarded_ad_provider.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::ads {

// Rewarded ads over the mediation SDK: turns the SDK's events into one awaited result per show, retries failed
// loads with a growing delay and reports the revenue of each shown ad. One show per ad unit may be pending at a
// time; another show of that unit meanwhile answers Failure at once.
//
// Needs an installed task scheduler. Its waits run in its own scope: destroying it cancels a pending show.
class MediationAdProvider final : public IRewardedAdProvider,
                                  public initializables::IInitializable,
                                  public dependency_injection::IDisposable {
public:
    // From this many consecutive load failures of one unit on, each failure is logged as an error.
    static constexpr int MaxLoadRetryCount = 3;

    MediationAdProvider(std::shared_ptr<IMediationSdk> sdk,
                        std::shared_ptr<crash_reports::ICrashReporter> crashReporter);

    // Subscribes to the SDK's eight rewarded-ad events; Dispose ends those subscriptions.
    void Initialize() override;
    void Dispose() override { sdkEvents_.Clear(); }

    bool IsRewardedAdReady(std::string_view adId) const override { return sdk_->IsRewardedAdReady(adId); }
    // Starts the unit's count of consecutive load failures again.
    void LoadRewardedAd(std::string_view adId) override;
    // Success once the SDK reported the reward and then hid the ad (a reward reported within the frame after the
    // hidden event still counts); Failure when the player closed it first, when it could not be displayed, and
    // after a display failure until some ad has loaded again.
    tasks::Task<ShowResult> ShowRewardedAd(std::string adId, std::string placement) override;
    // Each record carries the currency "USD".
    rx::Observable<RevenuePaidData> OnRevenuePaid() const override { return onRevenuePaid_.AsObservable(); }
    rx::Observable<std::string> OnAdShown() const override { return onAdShown_.AsObservable(); }
    rx::Observable<TimeSpan> OnAdShownDuration() const override { return onAdShownDuration_.AsObservable(); }
    const rx::ReadOnlyProperty<bool>& IsWatchingAd() const override { return isWatchingAd_; }

    // The delay before the retry that follows the count-th consecutive load failure of a unit: 2^min(6, count) s.
    static TimeSpan LoadRetryDelay(int count);

private:
    struct PendingShow {
        // Shared, so that completing it survives the show's own clean-up, which runs inside the completion.
        std::shared_ptr<tasks::CompletionSource<ShowResult>> completion;
        ShowResult result = ShowResult::Failure;
    };

    tasks::Task<ShowResult> Show(std::string adId, std::string placement);
    void Complete(const std::string& adId, ShowResult result);
    tasks::Task<> CompleteAfterAFrame(std::string adId);
    tasks::Task<> RetryLoad(std::string adId, int count);
    void OnLoadFailed(const RewardedAdErrorEvent& event);

    std::shared_ptr<IMediationSdk> sdk_;
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter_;
    std::map<std::string, PendingShow, std::less<>> pendingShows_;
    std::map<std::string, int, std::less<>> loadRetryCount_;
    rx::Subject<RevenuePaidData> onRevenuePaid_;
    rx::Subject<std::string> onAdShown_;
    rx::Subject<TimeSpan> onAdShownDuration_;
    rx::Property<bool> isWatchingAd_{false};
    // One flag for the whole provider, not per unit.
    bool lastAdFailedToDisplay_ = false;
    rx::SubscriptionBag sdkEvents_;
    // Last, so that pending waits end before the fields they use.
    tasks::Scope scope_;
};

}  // namespace px::ads
