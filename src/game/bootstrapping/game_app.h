#pragma once

#include <filesystem>
#include <memory>

#include "common/bootstrap/bootstrap_runner.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/app/engine.h"
#include "engine/audio/audio_device.h"
#include "engine/device/clipboard.h"
#include "engine/device/haptics.h"
#include "engine/device/link_opener.h"
#include "engine/device/regional_format.h"
#include "engine/files/file_system.h"
#include "engine/preferences/preferences.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/bootstrapping/game_content.h"
#include "game/bootstrapping/game_options.h"
#include "game/bootstrapping/scene_assets.h"
#include "game/presentation/consent/consent_form_host.h"
#include "game/presentation/sounds/game_sounds.h"
#include "sdk/consent/consent_platform.h"

namespace px::game {

// What a platform hands the game. Every reference must outlive the GameApp.
struct Devices {
    render::RenderDevice& renderDevice;
    render::Rasterizer& rasterizer;
    audio::AudioDevice& audio;
    std::shared_ptr<files::FileSystem> files;
    device::Clipboard& clipboard;
    device::LinkOpener& links;
    device::Haptics& haptics;
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    // Writes the save file off the frame (see BootstrapProjectInternal::Settings); `files` must allow that.
    bool saveInBackground = false;
    // Names the player's regional format, which the amounts shown follow; none writes them with ".".
    device::RegionalFormatEnvironment regionalFormat;
};

// The game on one engine: the same whether it runs in a window or in playtest. It builds the frame's graphics,
// the world and the UI in the order the Draw stage needs them (begin the frame, draw the world, draw the UI,
// present), opens the player's preferences and starts the game in the boot scene, which runs start-up behind the
// loading screen and then shows the initial page.
class GameApp {
public:
    // Throws ContentError when the content folder does not read.
    GameApp(app::Engine& engine, Devices devices, const GameOptions& options);
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    ~GameApp();

    app::Engine& GetEngine() const { return *engine_; }
    render::Graphics& Graphics() { return *graphics_; }
    ui::UiSystem& Ui() { return *ui_; }
    world::World& World() { return *world_; }
    Preferences& GetPreferences() { return *preferences_; }
    bootstrap::BootstrapRunner& Runner() { return *runner_; }

    // On a screen every frame is shown; playtest shows none and takes pictures when asked.
    void SetPresenting(bool presenting) { presenting_ = presenting; }
    // The last frame drawn, as pixels; empty when the device cannot read back.
    std::optional<render::Image> Capture();

private:
    // Every slot that start-up fills for the scenes, and the content: the runner registers them in each
    // attempt's container.
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssets() const;
    // Once start-up has finished: ends it and every scene but the debug menu, boots again on the save file and,
    // two seconds later, tells the player that the cloud save has replaced this device's game.
    void RestartGame();
    tasks::Task<> RunRestart();

    static constexpr double RestartNoticeDelaySeconds = 2;

    app::Engine* engine_;
    Devices devices_;
    GameContent content_;
    std::unique_ptr<render::Graphics> graphics_;
    rx::Subscription beginFrame_;
    std::unique_ptr<world::World> world_;
    std::unique_ptr<ui::UiSystem> ui_;
    rx::Subscription present_;
    rx::Subscription audioUpdate_;
    std::shared_ptr<Preferences> preferences_;
    std::shared_ptr<presentation::consent::ConsentFormHost> consentFormHost_;
    std::shared_ptr<consent::IConsentPlatform> consentPlatform_;
    std::unique_ptr<presentation::GameSounds> sounds_;
    std::unique_ptr<SceneAssets> sceneAssets_;
    std::shared_ptr<BootstrapProject> bootstrapProject_;
    std::shared_ptr<bootstrap::ProjectBootstrapRunner> runner_;
    bool presenting_ = true;
    // Last, so that a restart waiting ends before what it uses.
    tasks::Scope restartScope_;
};

}  // namespace px::game
