#pragma once

#include <string_view>

#include "engine/scene/scene_manager.h"

namespace px::game {

// Until a screen of the scene table has its own builder, it is an empty managed scene, so that the reconciler can
// open and close it. Registers one for every table scene that has no builder yet.
void RegisterScenePlaceholders(scene::SceneManager& scenes);

}  // namespace px::game
