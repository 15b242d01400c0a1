/*
 * Names the notification settings pop-up's scene and holds the two shared slots it is built from.
 */
#pragma once

#include <memory>

#include "common/notifications/notification_settings_controller.h"
#include "common/scene_management/scene_loader.h"

namespace px::presentation::notifications {

inline constexpr std::string_view NotificationSettingsPopUpName = "s_NotificationSettingsPopUp";

// The slots of the notification settings pop-up.
struct NotificationAssets {
    // Copies of the struct share this loader, so the pop-up's close button and whoever else holds
    // a copy act on the same one.
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> loader =
        std::make_shared<scene_management::SceneLoaderReactiveAsset>(
            scene_management::SceneLoaderReactiveAsset::Settings{.id = std::string(NotificationSettingsPopUpName)});
    std::shared_ptr<px::notifications::NotificationSettingsControllerReactiveAsset> settings =
        std::make_shared<px::notifications::NotificationSettingsControllerReactiveAsset>();
};

}  // namespace px::presentation::notifications
