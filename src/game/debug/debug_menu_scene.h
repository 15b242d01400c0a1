#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/bootstrap/bootstrap_runner.h"
#include "engine/app/engine.h"
#include "engine/files/file_system.h"
#include "engine/preferences/preferences.h"
#include "engine/ui/ui_system.h"

namespace px::debug {

inline constexpr std::string_view DebugMenuSceneName = "s_DebugMenu";

struct DebugMenuSceneSettings {
    app::Engine& engine;
    ui::UiSystem& ui;
    std::shared_ptr<const bootstrap::BootstrapRunner> runner;
    std::shared_ptr<files::FileSystem> files;
    std::string dataFolder;
    std::shared_ptr<Preferences> preferences;
};

// The developer menu, a scene that only --debug-menu registers and opens once start-up is done: items and
// currencies, levels and features, the frame time and a player reset, the clock and the time scale. Its
// components take what they need from the project container.
void RegisterDebugMenuScene(DebugMenuSceneSettings settings);

}  // namespace px::debug
