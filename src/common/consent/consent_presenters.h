#pragma once

#include <memory>
#include <string>

#include "common/consent/accept_terms_of_service_controller.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "core/rx/subscription.h"
#include "engine/device/link_opener.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "sdk/consent/consent_platform.h"

namespace px::consent {

// The terms pop-up: two buttons open the terms and the privacy policy in the browser, and accept lets start-up go
// on through the controller read at the moment of the click.
class AcceptTermsOfServiceUi final : public scene::Component {
public:
    struct Settings {
        reactive_assets::AssetOf<std::shared_ptr<AcceptTermsOfServiceController>> controller;
        scene::Ref<ui::Button> termsOfServiceButton;
        std::string termsOfServiceUrl;
        scene::Ref<ui::Button> privacyPolicyButton;
        std::string privacyPolicyUrl;
        scene::Ref<ui::Button> acceptButton;
        std::shared_ptr<device::LinkOpener> links;
    };
    explicit AcceptTermsOfServiceUi(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override { subscriptions_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

// The app-tracking screen: its continue button works once, then determines app tracking. Nothing opens it.
class AcceptAppTrackingUi final : public scene::Component {
public:
    struct Settings {
        reactive_assets::AssetOf<std::shared_ptr<AcceptTermsOfServiceController>> controller;
        scene::Ref<ui::Button> continueButton;
    };
    explicit AcceptAppTrackingUi(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override { subscriptions_.Clear(); }

private:
    void RequestAppTrackingAuthorization();

    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

// Reopens the consent platform's privacy options. Where the platform does not require them, the button hides
// itself.
class PrivacySettingsButtonPresenter final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Button> button;
        std::shared_ptr<IConsentPlatform> platform;
    };
    explicit PrivacySettingsButtonPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override { subscriptions_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::consent
