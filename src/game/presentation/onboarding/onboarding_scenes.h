#pragma once

#include <string_view>

#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/onboarding/onboarding_assets.h"

namespace px::presentation::onboarding {

inline constexpr std::string_view PointerOverlaySceneName = "s_OnboardingPointerOverlays";
inline constexpr std::string_view DialogueOverlaySceneName = "s_OnboardingDialogueOverlay";

// The tutorial's two always-wanted overlays above the pop-ups: its arrows, and its dialogue box near the bottom.
// The UI system must outlive the scene manager's scenes.
void RegisterOnboardingScenes(scene::SceneManager& scenes, ui::UiSystem& ui, OnboardingAssets assets);

}  // namespace px::presentation::onboarding
