#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::ships {

inline constexpr std::string_view ResourceProductionTestSceneName = "t_ResourceProduction";

// A scene that runs without start-up: a resource-producing ship, built and ticked by the scene itself, that makes
// "knowledge" once a second, more with every hired "researchers". Its products rise from it on the map, a burst
// plays when researchers are hired, and a detail block below shows the item, the amount held and the second's
// production. Buttons hire one or two researchers at once and let one go.
void RegisterResourceProductionTestScene(const TestSceneContext& context);

}  // namespace px::presentation::ships
