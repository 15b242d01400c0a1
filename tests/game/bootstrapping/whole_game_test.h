#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/saving/record_codec.h"
#include "engine/app/engine.h"
#include "engine/audio/null_audio_device.h"
#include "engine/files/memory_file_system.h"
#include "engine/render/null_render_device.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "game/bootstrapping/accepted_terms.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_app.h"
#include "game/domain/game_save/game_save_loader.h"
#include "platform/audio/wav_decoder.h"
#include "platform/device/headless_device.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::game::testing {

struct WholeGameOptions {
    // The save the game starts from; a new game without one.
    std::optional<game_save::GameSaveData> save;
    glm::ivec2 window{1016, 2208};
    // The optional features; the window and the folders are the test's.
    GameOptions game;
};

// The whole game with its views and the shipped content on a simulated clock, as a player who has accepted the
// terms, in a window that shows nothing.
class WholeGameTest : public ::testing::Test {
protected:
    static constexpr const char* DataFolder = "/data";

    // Starts the game and runs it until start-up has ended.
    void StartGame(const WholeGameOptions& options) {
        const std::optional<std::filesystem::path> content = FindContentFolder();
        ASSERT_TRUE(content);
        std::string error;
        rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
        ASSERT_TRUE(rasterizer) << error;
        (void)files->CreateFolders(DataFolder);
        if (options.save) {
            (void)files->WriteAndSync(game_save::GameSavePaths::In(DataFolder).save, saving::Encode(*options.save));
        }
        AcceptTermsIn(files, DataFolder);
        device.SetPixelSize(options.window);
        engine = std::make_unique<app::Engine>(
            app::EngineSettings{.clock = clock, .seed = 1, .width = options.window.x, .height = options.window.y});
        game = std::make_unique<GameApp>(*engine,
                                         Devices{.renderDevice = device,
                                                 .rasterizer = *rasterizer,
                                                 .audio = audio,
                                                 .files = files,
                                                 .clipboard = clipboard,
                                                 .links = links,
                                                 .haptics = haptics,
                                                 .dataFolder = DataFolder,
                                                 .contentFolder = *content},
                                         options.game);
        Step({input::Resize{.width = options.window.x, .height = options.window.y}});
        for (int frame = 0; frame < 600 && !game->Runner().IsBootstrapped().Value(); ++frame) Step();
        ASSERT_TRUE(game->Runner().IsBootstrapped().Value());
    }

    void Step(std::vector<input::InputEvent> events = {}) {
        clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine->Step(events);
    }
    void Seconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }

    // The first node of that name in a loaded scene, inactive ones included, or null.
    scene::Node* Find(std::string_view name) const {
        for (const scene::Scene* scene : engine->Scenes().LoadedScenes()) {
            for (scene::Node& root : scene->Roots()) {
                if (scene::Node* found = root.FindDescendant(name)) return found;
            }
        }
        return nullptr;
    }
    // What a player sees of the control or label of that name, in window pixels.
    std::optional<ui::InspectedNode> Seen(std::string_view name) const {
        for (ui::InspectedNode& node : ui::Inspect(game->Ui()))
            if (node.name == name) return std::move(node);
        return std::nullopt;
    }
    // Presses and releases where a tap on the control reaches it; fails when it cannot be reached.
    void TapOn(std::string_view name) {
        const ui::TapTarget target = ui::FindTapTarget(game->Ui(), name);
        ASSERT_EQ(target.status, ui::TapStatus::Tappable) << name;
        Step({input::PointerDown{.pointerId = 0, .position = target.point}});
        Step({input::PointerUp{.pointerId = 0, .position = target.point}});
    }

    render::NullRenderDevice device;
    std::unique_ptr<sdl::SdlRasterizer> rasterizer;
    audio::NullAudioDevice audio{audio::DecodeWav};
    device::HeadlessClipboard clipboard;
    device::HeadlessLinkOpener links;
    device::HeadlessHaptics haptics;
    std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<app::SimulatedClock> clock = std::make_shared<app::SimulatedClock>();
    std::unique_ptr<app::Engine> engine;
    std::unique_ptr<GameApp> game;
};

}  // namespace px::game::testing
