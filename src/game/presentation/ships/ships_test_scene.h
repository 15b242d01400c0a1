#pragma once

#include <string_view>

#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace px::presentation::ships {

inline constexpr std::string_view ShipsTestSceneName = "s_ShipsTest";

// A scene that runs without start-up: the ten ships on the map around the crystal, real ships of the game's kinds
// built and ticked by the scene itself, the game page camera, and a strip of controls that unlock the next ship,
// raise the selected one and close the stand-in for the ship detail pop-up.
void RegisterShipsTestScene(scene::SceneManager& scenes, ui::UiSystem& ui);

}  // namespace px::presentation::ships
