#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/rate_app/rate_app_pop_up_controller.h"
#include "common/scene_management/scene_loader.h"
#include "engine/device/link_opener.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/cloud/cloud_scenes.h"
#include "game/presentation/settings/settings_assets.h"
#include "sdk/consent/consent_platform.h"

namespace px::presentation {

inline constexpr std::string_view SettingsPopUpName = "s_SettingsPopUp";

struct SettingsPopUpSettings {
    SettingsAssets assets;
    std::shared_ptr<device::LinkOpener> links;
    std::string websiteUrl = "https://example.com";
    std::string supportMail = "support@example.com";
    // The privacy options button shows only where this platform requires them.
    std::shared_ptr<px::consent::IConsentPlatform> consent;
    // The account entry, in a game started with the cloud.
    std::optional<cloud::CloudScenesSettings> account;
    // The ways to the notification settings and to the rating prompt, in a game started with the cloud.
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> notificationSettings;
    std::shared_ptr<px::rate_app::RateAppPopUpControllerReactiveAsset> rateApp;
};

// The settings pop-up: the music, sound and haptics switches, the version and the player's id, and buttons to the
// web site and the support mail, the privacy options where the consent platform requires them, and in a game with the
// cloud the account entry and the buttons to the notification settings and the rating prompt. The UI system must
// outlive the scene manager's scenes.
void RegisterSettingsPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, SettingsPopUpSettings settings);

}  // namespace px::presentation
