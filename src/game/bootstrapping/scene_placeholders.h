#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/settings/settings_assets.h"

namespace px::game {

// Until a screen of the scene table has its own builder, it is an empty managed scene, so that the reconciler can
// open and close it. Registers one for every table scene that has no builder yet.
void RegisterScenePlaceholders(scene::SceneManager& scenes);

struct InitialPageSettings {
    // The scene shown as the page's content.
    std::string content;
    presentation::SettingsAssets settings;
};

// The initial page until it has content of its own: the content scene, with the settings button over it.
void RegisterInitialPage(scene::SceneManager& scenes, ui::UiSystem& ui, InitialPageSettings settings);

// Shows another scene for as long as its node lives: loads it when first enabled and unloads it when destroyed.
// Lets the initial page show the first screen's content until the page has content of its own.
class SceneContent final : public scene::Component {
public:
    struct Settings {
        std::string sceneName;
    };

    explicit SceneContent(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    Settings settings_;
};

}  // namespace px::game
