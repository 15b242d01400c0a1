#pragma once

#include <optional>

#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"
#include "sdk/consent/consent_platform.h"

namespace px::consent {

// The local stand-in for the consent platform: it sends nothing anywhere and writes what it is told to the log. By
// default no form is required and ads may be requested. With `requireForm` the first form call shows the form of
// the FormHost (and the privacy options become required); the player's answer decides CanRequestAds. Answers come
// within the call, or after `answerDelay` of real time (which needs an installed task scheduler).
class LocalConsentPlatform final : public IConsentPlatform {
public:
    struct Settings {
        TimeSpan answerDelay;
        bool requireForm = false;
        // Update answers with an error, as it would without a network.
        bool failUpdate = false;
        bool failForm = false;
        // Shows the form; none means the form counts as answered with consent.
        FormHost formHost;
    };

    LocalConsentPlatform() : LocalConsentPlatform(Settings{}) {}
    explicit LocalConsentPlatform(Settings settings);

    void Update(Callback done) override;
    void LoadAndShowConsentFormIfRequired(Callback done) override;
    PrivacyOptionsRequirementStatus PrivacyOptionsStatus() const override;
    void ShowPrivacyOptionsForm(Callback done) override;
    bool CanRequestAds() const override { return canRequestAds_; }

    // Lets the game place its form after the stand-in was made.
    void SetFormHost(FormHost formHost) { settings_.formHost = std::move(formHost); }

private:
    void Answer(Callback done, std::optional<ConsentError> error);
    tasks::Task<> AnswerAfterDelay(Callback done, std::optional<ConsentError> error);
    void ShowForm(Callback done);

    Settings settings_;
    bool updated_ = false;
    bool answered_ = false;
    bool canRequestAds_ = true;
    // Last, so that late answers end before the state they use.
    tasks::Scope scope_;
};

}  // namespace px::consent
