#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/cloud/cloud_assets.h"

namespace px::presentation::cloud {

// The height the account entry takes in the settings pop-up.
inline constexpr float AccountEntryHeight = 330;

struct CloudScenesSettings {
    CloudAssets assets;
};

// The sign-in pop-up, the confirmation of account deletion and the notice that a cloud save has replaced the
// game on this device. The UI system must outlive the scene manager's scenes.
void RegisterCloudScenes(scene::SceneManager& scenes, ui::UiSystem& ui, CloudScenesSettings settings);

// The account entry of the settings pop-up: sign in for a guest; sign out and delete the account for a player
// who is signed in.
void BuildAccountEntry(scene::Node& parent, const CloudScenesSettings& settings, ui::RectTransform::Settings rect);

}  // namespace px::presentation::cloud
