#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/bootstrap/bootstrapper.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scene_manager.h"
#include "sdk/consent/consent_platform.h"

namespace px::consent {

// The start-up step before any ad, attribution or analytics service: the privacy consent, then the terms of service,
// then app tracking (determined at once). It waits for the player as long as it takes, so it never times out. Binds
// ConsentController and AcceptTermsOfServiceController under their own classes.
class BootstrapAcceptTermsOfService final : public bootstrap::Bootstrapper {
public:
    static constexpr std::string_view AcceptIOSAppTrackingSceneName = "AcceptIOSAppTracking";

    struct Settings {
        // The terms pop-up scene.
        std::string sceneName;
        std::shared_ptr<IConsentPlatform> platform;
        std::shared_ptr<Preferences> preferences;
        // Must outlive the step.
        scene::SceneManager& scenes;
    };

    explicit BootstrapAcceptTermsOfService(Settings settings) : settings_(std::move(settings)) {}

protected:
    bool CanNeverTimeout() const override { return true; }
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    Settings settings_;
};

}  // namespace px::consent
