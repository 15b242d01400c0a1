#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::top_bar {

inline constexpr std::string_view HudTestSceneName = "t_Hud";

// "t_Hud": the top bar and the damage statistics over a late-game battle of the scene's own; shards fly to their
// counter every three seconds, and the pill opens the pop-up ("Close" shuts it).
void RegisterHudTestScene(const TestSceneContext& context);

}  // namespace px::presentation::top_bar
