#pragma once

#include <string_view>

#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace px::presentation::top_bar {

inline constexpr std::string_view HudTestSceneName = "s_HudTest";

// A screen that shows the top bar and the damage statistics without start-up: a late-game battle of its own
// feeds them, shards fly to their counter every few seconds, and the pill opens the pop-up ("Close" shuts it).
// The UI system must outlive the scene manager's scenes.
void RegisterHudTestScene(scene::SceneManager& scenes, ui::UiSystem& ui);

}  // namespace px::presentation::top_bar
