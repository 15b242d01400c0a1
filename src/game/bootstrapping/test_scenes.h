#pragma once

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::game {

// Registers every test scene of the game.
void RegisterTestScenes(const presentation::TestSceneContext& context);

}  // namespace px::game
