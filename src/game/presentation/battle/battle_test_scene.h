#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::battle {

inline constexpr std::string_view BattleTestSceneName = "t_Battle";

// "t_Battle": a battle that plays by itself over state of its own: every attacker fires at the target, drones and
// extractors circle it, anomalies come and go, levels end and begin, and the star field drifts behind; taps on the
// target and on anomalies count. It shows every battle view at once.
void RegisterBattleTestScene(const TestSceneContext& context);

}  // namespace px::presentation::battle
