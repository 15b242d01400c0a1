/*
 * Runs the consent check and the terms of service one after the other, binding each controller
 * before its first use.
 */
#include "common/consent/bootstrap_accept_terms_of_service.h"

#include "common/consent/accept_terms_of_service_controller.h"
#include "common/consent/consent_controller.h"

namespace px::consent {

tasks::Task<> BootstrapAcceptTermsOfService::RunInternal(tasks::CancellationToken) {
    const auto consent = Bind<ConsentController>(std::make_shared<ConsentController>(settings_.platform));
    // The result is not used: a consent error never keeps a player out.
    (void)co_await consent->CheckForConsentRequirementsAsync();

    // Made only once the consent check has ended, so the terms pop-up does not open over the
    // consent form.
    const auto terms = Bind<AcceptTermsOfServiceController>(std::make_shared<AcceptTermsOfServiceController>(
        settings_.sceneName, std::string(AcceptIOSAppTrackingSceneName), settings_.preferences, settings_.scenes));
    co_await terms->AcceptTermsOfServiceAsync();
    co_await terms->DetermineAppTrackingAsync();
}

}  // namespace px::consent
