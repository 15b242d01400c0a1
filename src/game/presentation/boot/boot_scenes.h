#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/bootstrap/bootstrap_runner.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace px::presentation {

inline constexpr std::string_view BootSceneName = "s_Bootstrap";
inline constexpr std::string_view LoadingSceneName = "s_Loading";

struct BootScenesSettings {
    // Lives as long as the application.
    std::shared_ptr<bootstrap::BootstrapRunner> runner;
    // The scene whose load after start-up ends the loading screen.
    std::string initialSceneName;
    // Short, so that a returning player can tap the game screen within a second and a half of launching; the bar
    // need not have filled, the whole screen fades out.
    float unloadLoadingSceneDelayInSeconds = 0.25f;
};

// The boot scene, which starts start-up and takes the loading screen away once the initial scene is there, and
// the loading screen itself: the game's name, a bar and the panels shown while start-up retries. Both builders
// hold the UI system by reference: it must outlive the scene manager's scenes.
void RegisterBootScenes(scene::SceneManager& scenes, ui::UiSystem& ui, const BootScenesSettings& settings);

}  // namespace px::presentation
