#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"
#include "sdk/ads/mediation_sdk.h"

namespace px::ads {

// The local stand-in for the mediation SDK: it sends nothing anywhere and writes what it is told to the log. A
// loaded unit is ready; a show of a ready unit is displayed, pays its revenue, earns its reward and is hidden,
// in that order. Answers come within the call, or after `answerDelay` of real time (which needs an installed
// task scheduler).
class LocalMediationSdk final : public IMediationSdk {
public:
    struct Settings {
        TimeSpan answerDelay;
        // Initialize throws.
        bool failInitialization = false;
        // Every load answers with a load failure.
        bool failLoads = false;
        // Every show answers with a display failure.
        bool failShows = false;
        std::string networkName = "local";
        double revenuePerShow = 0;
    };

    LocalMediationSdk() : LocalMediationSdk(Settings{}) {}
    explicit LocalMediationSdk(Settings settings);

    void SetUserId(std::string_view userId) override;
    void Initialize(std::string_view sdkKey) override;
    rx::Observable<rx::Unit> OnInitialized() const override { return initialized_.AsObservable(); }

    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void LoadRewardedAd(std::string_view adUnitId) override;
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) override;

    rx::Observable<RewardedAdEvent> OnRewardedAdLoaded() const override { return loaded_.AsObservable(); }
    rx::Observable<RewardedAdErrorEvent> OnRewardedAdLoadFailed() const override { return loadFailed_.AsObservable(); }
    rx::Observable<RewardedAdEvent> OnRewardedAdDisplayed() const override { return displayed_.AsObservable(); }
    rx::Observable<RewardedAdEvent> OnRewardedAdClicked() const override { return clicked_.AsObservable(); }
    rx::Observable<RewardedAdEvent> OnRewardedAdRevenuePaid() const override { return revenuePaid_.AsObservable(); }
    rx::Observable<RewardedAdEvent> OnRewardedAdHidden() const override { return hidden_.AsObservable(); }
    rx::Observable<RewardedAdErrorEvent> OnRewardedAdDisplayFailed() const override {
        return displayFailed_.AsObservable();
    }
    rx::Observable<RewardedAdEvent> OnRewardedAdReceivedReward() const override {
        return receivedReward_.AsObservable();
    }

    const std::string& UserId() const { return userId_; }

private:
    enum class Answer { Initialized, Loaded, Shown };
    void AnswerLater(Answer answer, std::string adUnitId);
    tasks::Task<> AnswerAfterDelay(Answer answer, std::string adUnitId);
    void Deliver(Answer answer, const std::string& adUnitId);

    Settings settings_;
    std::string userId_;
    std::set<std::string, std::less<>> readyUnits_;
    rx::Subject<rx::Unit> initialized_;
    rx::Subject<RewardedAdEvent> loaded_;
    rx::Subject<RewardedAdErrorEvent> loadFailed_;
    rx::Subject<RewardedAdEvent> displayed_;
    rx::Subject<RewardedAdEvent> clicked_;
    rx::Subject<RewardedAdEvent> revenuePaid_;
    rx::Subject<RewardedAdEvent> hidden_;
    rx::Subject<RewardedAdErrorEvent> displayFailed_;
    rx::Subject<RewardedAdEvent> receivedReward_;
    // Last, so that late answers end before the subjects they use.
    tasks::Scope scope_;
};

}  // namespace px::ads
