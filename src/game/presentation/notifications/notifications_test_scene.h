#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::notifications {

inline constexpr std::string_view NotificationSettingsTestSceneName = "t_NotificationSettings";

// "t_NotificationSettings": the notification settings pop-up over settings of its own, with no cloud notification,
// on a device whose player refuses the permission at the first request and grants it in the device's settings. Its
// close button resets the scene's settings.
void RegisterNotificationSettingsTestScene(const TestSceneContext& context);

}  // namespace px::presentation::notifications
