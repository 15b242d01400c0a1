#pragma once

#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace px::presentation {

// The first screen: the crystal to tap, with a counter of what the taps gave, a burst of shards for each tap and
// the fleet to come in a strip that scrolls.
void RegisterPreviewScene(scene::SceneManager& scenes, ui::UiSystem& ui);

}  // namespace px::presentation
