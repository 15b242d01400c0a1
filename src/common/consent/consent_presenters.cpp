/*
 * Connects the buttons of the consent screens to the controllers and the consent platform. Each
 * presenter subscribes in OnEnabled and keeps the subscriptions in subscriptions_. Controllers are
 * looked up at the click, not when the screen opens.
 */
#include "common/consent/consent_presenters.h"

#include <optional>

#include "core/log/log.h"
#include "engine/scene/node.h"

namespace px::consent {

namespace {

// A button given in the settings wins; otherwise the node's own is found and stored in the
// settings, where later handlers can use it. One of the two must exist.
ui::Button& ButtonOf(scene::Ref<ui::Button>& button, const scene::Node& node) {
    if (!button) button = node.Get<ui::Button>();
    return *button;
}

}  // namespace

void AcceptTermsOfServiceUi::OnEnabled() {
    // Builds a click handler with its own copy of the url, as the handler outlives this call.
    const auto open = [this](const std::string& url) {
        return [this, url](rx::Unit) {
            if (settings_.links) settings_.links->Open(url);
        };
    };
    if (settings_.termsOfServiceButton)
        subscriptions_ += settings_.termsOfServiceButton->OnClick().Subscribe(open(settings_.termsOfServiceUrl));
    if (settings_.privacyPolicyButton)
        subscriptions_ += settings_.privacyPolicyButton->OnClick().Subscribe(open(settings_.privacyPolicyUrl));
    subscriptions_ += ButtonOf(settings_.acceptButton, GetNode()).OnClick().Subscribe([this](rx::Unit) {
        // Until the controller is available a click does nothing, and the player can click again.
        if (!settings_.controller || !settings_.controller.HasValue()) return;
        if (const auto controller = settings_.controller.Value()) controller->SetTermsOfServiceAccepted();
    });
}

void AcceptAppTrackingUi::OnEnabled() {
    ui::Button& button = ButtonOf(settings_.continueButton, GetNode());
    button.SetInteractable(true);
    subscriptions_ += button.OnClick().Subscribe([this](rx::Unit) {
        // Disabled before the request, so a second click cannot send another. ButtonOf has already
        // filled continueButton.
        settings_.continueButton->SetInteractable(false);
        RequestAppTrackingAuthorization();
    });
}

void AcceptAppTrackingUi::RequestAppTrackingAuthorization() {
    if (!settings_.controller || !settings_.controller.HasValue()) return;
    if (const auto controller = settings_.controller.Value()) controller->SetAppTrackingDetermined();
}

void PrivacySettingsButtonPresenter::OnEnabled() {
    // The status is read once per enabling; without a platform, or when no privacy options are
    // required, the whole node is hidden.
    if (!settings_.platform ||
        settings_.platform->PrivacyOptionsStatus() != PrivacyOptionsRequirementStatus::Required) {
        GetNode().SetActive(false);
        return;
    }
    subscriptions_ += ButtonOf(settings_.button, GetNode()).OnClick().Subscribe([this](rx::Unit) {
        settings_.platform->ShowPrivacyOptionsForm([](std::optional<ConsentError> error) {
            if (error) log::Error("{}:{}", error->code, error->message);
        });
    });
}

}  // namespace px::consent
