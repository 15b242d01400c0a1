#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/notifications/notification_settings_controller.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/kit/frames.h"
#include "game/presentation/notifications/notification_assets.h"

namespace px::presentation::notifications {

// A notification the player can switch, by its id in the notification sheet.
struct NotificationSwitch {
    std::string notificationId;
    std::string label;
};

// The game's switches, in the pop-up's order.
std::vector<NotificationSwitch> GameNotificationSwitches();

// The pop-up over the settings in `settings`: a switch per notification, and under them the request for the
// permission (before it was asked for) or the way to the device's settings (once refused). Its close button is the
// caller's.
kit::PopUpParts BuildNotificationSettingsPopUp(
    scene::Node& parent, std::shared_ptr<px::notifications::NotificationSettingsControllerReactiveAsset> settings);

// "s_NotificationSettingsPopUp", closed through its loader. The UI system must outlive the scene manager's scenes.
void RegisterNotificationSettingsPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, NotificationAssets assets);

}  // namespace px::presentation::notifications
