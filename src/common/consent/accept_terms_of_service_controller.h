#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/reactive_assets/reactive_asset.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/task.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scene_manager.h"

namespace px::consent {

// Makes the player accept the terms of service once per installation. Acceptance is the int 1 under
// "TERMS_OF_SERVICE_ACCEPTED" in the device's preferences; until then the terms pop-up is loaded by name, straight
// through the engine's scene loading (start-up has no scene table yet). The app-tracking stage is always
// determined here: its screen exists, but nothing opens it.
class AcceptTermsOfServiceController {
public:
    static constexpr std::string_view TermsOfServiceAcceptedKey = preference_keys::TermsOfServiceAccepted;

    AcceptTermsOfServiceController(std::string acceptPopUpSceneName, std::string appTrackingPopUpSceneName,
                                   std::shared_ptr<Preferences> preferences, scene::SceneManager& scenes);

    // Completes once the terms are accepted: at once when they already were, else when the pop-up's accept button
    // calls SetTermsOfServiceAccepted.
    tasks::Task<> AcceptTermsOfServiceAsync();
    // Stores the acceptance (and writes the preferences, so that a crash right after keeps it), lets start-up go on
    // and unloads the pop-up.
    void SetTermsOfServiceAccepted();

    tasks::Task<> DetermineAppTrackingAsync();
    bool IsAppTrackingDetermined() const { return true; }
    void SetAppTrackingDetermined();

private:
    std::string acceptPopUpSceneName_;
    std::string appTrackingPopUpSceneName_;
    std::shared_ptr<Preferences> preferences_;
    scene::SceneManager& scenes_;
    tasks::CompletionSource<> acceptTermsOfServiceTask_;
    tasks::CompletionSource<> determineAppTrackingTask_;
};

using AcceptTermsOfServiceControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<AcceptTermsOfServiceController>>;

}  // namespace px::consent
