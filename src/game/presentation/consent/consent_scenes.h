#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/consent/accept_terms_of_service_controller.h"
#include "engine/device/link_opener.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/consent/consent_form_host.h"

namespace px::presentation::consent {

inline constexpr std::string_view AcceptTermsSceneName = "s_AcceptTerms";

struct ConsentSceneSettings {
    // Filled when start-up binds the controller.
    std::shared_ptr<px::consent::AcceptTermsOfServiceControllerReactiveAsset> termsController;
    std::shared_ptr<device::LinkOpener> links;
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    // Null when the consent stand-in shows no form.
    std::shared_ptr<ConsentFormHost> formHost;
};

// The terms pop-up "s_AcceptTerms", which start-up shows above the loading screen, the app-tracking screen that
// nothing opens, and the consent stand-in's form.
void RegisterConsentScenes(scene::SceneManager& scenes, ui::UiSystem& ui, const ConsentSceneSettings& settings);

}  // namespace px::presentation::consent
