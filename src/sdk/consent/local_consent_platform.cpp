/*
 * Plays the consent platform from its settings and three flags: whether an update succeeded,
 * whether a form was answered and whether ads are allowed. The calls change the flags first and
 * then pass their result to Answer, which runs the callback at once or after the delay, so a
 * callback already sees the new state.
 */
#include "sdk/consent/local_consent_platform.h"

#include <utility>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"

namespace px::consent {

namespace {

// The code the stand-in reports for an answer it was told to fail.
constexpr int StandInFailureCode = -1;

}  // namespace

LocalConsentPlatform::LocalConsentPlatform(Settings settings) : settings_(std::move(settings)) {
    // Ads stay barred until a form is answered with consent.
    if (settings_.requireForm) canRequestAds_ = false;
}

void LocalConsentPlatform::Update(Callback done) {
    log::Info("Consent stand-in: update");
    if (settings_.failUpdate) {
        Answer(std::move(done), ConsentError{.code = StandInFailureCode, .message = "the stand-in was told to fail"});
        return;
    }
    // Set only on success; a later failed update leaves it set, so the status does not fall back
    // to Unknown.
    updated_ = true;
    Answer(std::move(done), std::nullopt);
}

void LocalConsentPlatform::LoadAndShowConsentFormIfRequired(Callback done) {
    if (settings_.failForm) {
        Answer(std::move(done), ConsentError{.code = StandInFailureCode, .message = "the form could not be loaded"});
        return;
    }
    // A refusal counts as answered too, so the form is not shown again here;
    // ShowPrivacyOptionsForm still shows it.
    if (!settings_.requireForm || answered_) {
        Answer(std::move(done), std::nullopt);
        return;
    }
    log::Info("Consent stand-in: show the consent form");
    ShowForm(std::move(done));
}

PrivacyOptionsRequirementStatus LocalConsentPlatform::PrivacyOptionsStatus() const {
    if (!updated_) return PrivacyOptionsRequirementStatus::Unknown;
    return settings_.requireForm ? PrivacyOptionsRequirementStatus::Required
                                 : PrivacyOptionsRequirementStatus::NotRequired;
}

void LocalConsentPlatform::ShowPrivacyOptionsForm(Callback done) {
    log::Info("Consent stand-in: show the privacy options");
    if (settings_.failForm) {
        Answer(std::move(done), ConsentError{.code = StandInFailureCode, .message = "the form could not be loaded"});
        return;
    }
    ShowForm(std::move(done));
}

void LocalConsentPlatform::ShowForm(Callback done) {
    if (!settings_.formHost) {
        answered_ = true;
        canRequestAds_ = true;
        Answer(std::move(done), std::nullopt);
        return;
    }
    // The host must call this once, since `done` is moved out, and while this object lives, since
    // it captures `this`.
    settings_.formHost([this, done = std::move(done)](bool consented) mutable {
        answered_ = true;
        canRequestAds_ = consented;
        log::Info("Consent stand-in: the player {} consent", consented ? "gave" : "refused");
        Answer(std::move(done), std::nullopt);
    });
}

void LocalConsentPlatform::Answer(Callback done, std::optional<ConsentError> error) {
    // With no delay the callback runs before the caller's own call returns, and no scheduler is
    // needed.
    if (settings_.answerDelay <= TimeSpan()) {
        done(std::move(error));
        return;
    }
    scope_.Start(&LocalConsentPlatform::AnswerAfterDelay, this, std::move(done), std::move(error)).Forget();
}

// The parameters are taken by value, so they live in the coroutine across the delay.
tasks::Task<> LocalConsentPlatform::AnswerAfterDelay(Callback done, std::optional<ConsentError> error) {
    co_await tasks::Delay(settings_.answerDelay, tasks::DelayClock::Realtime);
    done(std::move(error));
}

}  // namespace px::consent
