#pragma once

#include <string_view>

#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace px::presentation::battle {

inline constexpr std::string_view BattlePreviewSceneName = "s_BattlePreview";

// A battle that plays by itself, with no start-up: every attacker fires at the target, drones and extractors
// circle it, anomalies come and go, levels end and begin, and the star field drifts behind; taps on the target
// and on anomalies count. It shows every battle view at once, for looking and for scripted checks. The UI
// system must outlive the scene manager's scenes.
void RegisterBattlePreviewScene(scene::SceneManager& scenes, ui::UiSystem& ui);

}  // namespace px::presentation::battle
