#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::ships {

inline constexpr std::string_view FloorsTestSceneName = "t_Floors";

// A scene that runs without start-up: a tower whose floors are stacked one by one under its roof, each built
// block by block in a chosen look.
void RegisterFloorsTestScene(const TestSceneContext& context);

}  // namespace px::presentation::ships
