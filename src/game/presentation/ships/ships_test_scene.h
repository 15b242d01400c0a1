#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::ships {

inline constexpr std::string_view ShipsTestSceneName = "t_Ships";

// A scene that runs without start-up: the ten ships on the map around the crystal, real ships of the game's kinds
// built and ticked by the scene itself, the game page camera, and a strip of controls that unlock the next ship,
// raise the selected one and close the stand-in for the ship detail pop-up. It registers t_Floors as well.
void RegisterShipsTestScene(const TestSceneContext& context);

}  // namespace px::presentation::ships
