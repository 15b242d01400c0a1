#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::rate_app {

inline constexpr std::string_view RateAppTestSceneName = "t_RateApp";

// "t_RateApp": the rating prompt over a controller of its own, with preferences in memory, the local review flow and a
// cool-down of a minute. "ShowRatePrompt" opens the prompt when the controller lets it; "RateAppStatus" tells the
// last answer.
void RegisterRateAppTestScene(const TestSceneContext& context);

}  // namespace px::presentation::rate_app
