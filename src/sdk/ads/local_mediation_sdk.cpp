/*
 * Plays the ad SDK from its settings alone. Initialize, LoadRewardedAd and ShowRewardedAd each
 * pass an Answer to AnswerLater, which hands it to Deliver at once or through a task held by
 * scope_. Deliver changes readyUnits_ and fires the subjects, so whether a load or show succeeds
 * is decided when the answer comes, not when it is asked for.
 */
#include "sdk/ads/local_mediation_sdk.h"

#include <stdexcept>
#include <utility>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"

namespace px::ads {

namespace {

// The code the stand-in reports for an answer it was told to fail.
constexpr int StandInFailureCode = -1;

}  // namespace

LocalMediationSdk::LocalMediationSdk(Settings settings) : settings_(std::move(settings)) {}

void LocalMediationSdk::SetUserId(std::string_view userId) {
    userId_ = std::string(userId);
    log::Info("Ad SDK stand-in: user id \"{}\"", userId);
}

void LocalMediationSdk::Initialize(std::string_view sdkKey) {
    log::Info("Ad SDK stand-in: initialize with a key of {} characters", sdkKey.size());
    // Thrown before any answer is arranged, so OnInitialized does not fire for this call.
    if (settings_.failInitialization) throw std::runtime_error("the ad SDK stand-in was told to fail initialization");
    AnswerLater(Answer::Initialized, {});
}

bool LocalMediationSdk::IsRewardedAdReady(std::string_view adUnitId) const {
    // The set's transparent comparison looks up the view without building a string.
    return readyUnits_.contains(adUnitId);
}

void LocalMediationSdk::LoadRewardedAd(std::string_view adUnitId) {
    log::Info("Ad SDK stand-in: load \"{}\"", adUnitId);
    AnswerLater(Answer::Loaded, std::string(adUnitId));
}

void LocalMediationSdk::ShowRewardedAd(std::string_view adUnitId, std::string_view placement) {
    log::Info("Ad SDK stand-in: show \"{}\" for \"{}\"", adUnitId, placement);
    AnswerLater(Answer::Shown, std::string(adUnitId));
}

void LocalMediationSdk::AnswerLater(Answer answer, std::string adUnitId) {
    // With no delay, subscribers run before the caller's own call returns.
    if (settings_.answerDelay <= TimeSpan()) {
        Deliver(answer, adUnitId);
        return;
    }
    // The task owns its copy of the id, because the caller's view may be gone when the delay ends.
    scope_.Start(&LocalMediationSdk::AnswerAfterDelay, this, answer, std::move(adUnitId)).Forget();
}

tasks::Task<> LocalMediationSdk::AnswerAfterDelay(Answer answer, std::string adUnitId) {
    co_await tasks::Delay(settings_.answerDelay, tasks::DelayClock::Realtime);
    Deliver(answer, adUnitId);
}

void LocalMediationSdk::Deliver(Answer answer, const std::string& adUnitId) {
    const MediationAdInfo info{.networkName = settings_.networkName, .revenue = settings_.revenuePerShow};
    switch (answer) {
        case Answer::Initialized: initialized_.OnNext(); return;
        case Answer::Loaded:
            if (settings_.failLoads) {
                loadFailed_.OnNext({adUnitId, {StandInFailureCode, "told to fail loads", "no network asked"}});
                return;
            }
            // Marked ready before the event, so a subscriber can show the ad from inside its
            // handler.
            readyUnits_.insert(adUnitId);
            loaded_.OnNext({adUnitId, info});
            return;
        case Answer::Shown:
            // The erase uses up the load: a second show without a new load fails with "no ad
            // loaded". With failShows set the erase is skipped, and a loaded unit stays ready.
            if (settings_.failShows || readyUnits_.erase(adUnitId) == 0) {
                displayFailed_.OnNext(
                    {adUnitId, {StandInFailureCode, settings_.failShows ? "told to fail shows" : "no ad loaded", ""}});
                return;
            }
            displayed_.OnNext({adUnitId, info});
            revenuePaid_.OnNext({adUnitId, info});
            receivedReward_.OnNext({adUnitId, info});
            hidden_.OnNext({adUnitId, info});
            return;
    }
}

}  // namespace px::ads
