#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::idle_income {

inline constexpr std::string_view IdlePopUpTestSceneName = "t_IdlePopUp";

// "t_IdlePopUp": the offline-reward pop-up over a real controller whose record says 100 damage a second was
// sampled 83 minutes ago; it opens ten frames in, and "Claim" pays into the scene's own inventory and closes it.
void RegisterIdlePopUpTestScene(const TestSceneContext& context);

}  // namespace px::presentation::idle_income
