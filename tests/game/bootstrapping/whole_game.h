/*
 * Runs the real GameApp in a test without a window, sound or disk writes to the player's data. The
 * fixture owns the devices, the in-memory files and the clock; Start connects them to an engine
 * and a game, and Step then moves time and game forward one frame at a time. Time passes only
 * through Step, so a test decides how long the game runs and can look at its scenes between
 * frames.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/audio/null_audio_device.h"
#include "engine/files/memory_file_system.h"
#include "engine/render/render_device.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/bootstrapping/accepted_terms.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_app.h"
#include "platform/audio/wav_decoder.h"
#include "platform/device/headless_device.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::game::testing {

// Takes what is drawn and shows nothing.
class BlindRenderDevice final : public render::RenderDevice {
public:
    // Creation succeeds for any size and gives the ids 1, 2, 3 and so on. As destroying a texture
    // does nothing, an id is not handed out twice.
    std::optional<render::TextureId> CreateTexture(int, int) override { return ++lastId_; }
    void UpdateTexture(render::TextureId, int, int, const render::Image&) override {}
    void DestroyTexture(render::TextureId) override {}
    void Draw(const render::DrawList&, Color) override {}
    void Present() override {}
    // Has to agree with the size given to the engine and in the Resize event in Start.
    glm::ivec2 PixelSize() const override { return {1016, 2208}; }
    std::optional<render::Image> ReadPixels() override { return std::nullopt; }

private:
    render::TextureId lastId_ = 0;
};

// The whole game with its scenes and the shipped content, on a memory data folder and a simulated clock, for a
// player who has accepted the terms. A test fills `files` (a save, say) before Start.
class WholeGame : public ::testing::Test {
protected:
    static constexpr const char* DataFolder = "/data";

    // The folder exists as soon as the fixture does, so a test can write a save into it before
    // Start. `files` is declared further down but has its initial value before this body runs.
    WholeGame() { (void)files->CreateFolders(DataFolder); }

    // Starts the game and steps it until start-up has ended, then two seconds more.
    void Start(const GameOptions& options = {}) {
        const std::optional<std::filesystem::path> content = FindContentFolder();
        // A failed ASSERT_ leaves Start only, not the test that called it, and `engine` and `game`
        // are still null at this point.
        ASSERT_TRUE(content);
        std::string error;
        rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
        ASSERT_TRUE(rasterizer) << error;
        // Comes before the GameApp is made, so that start-up already finds the terms accepted.
        AcceptTermsIn(files, DataFolder);
        engine = std::make_unique<app::Engine>(
            app::EngineSettings{.clock = clock, .seed = 1, .width = 1016, .height = 2208});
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
                                         options);
        Step({input::Resize{.width = 1016, .height = 2208}});
        // Waits at most 600 frames, which is ten simulated seconds, so a start-up that hangs ends
        // in the failed assertion below and not in an endless loop.
        for (int frame = 0; frame < 600 && !game->Runner().IsBootstrapped().Value(); ++frame) Step();
        ASSERT_TRUE(game->Runner().IsBootstrapped().Value());
        Seconds(2);
    }

    void Step(std::vector<input::InputEvent> events = {}) {
        // The clock moves first, so the engine's step sees the new time.
        clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine->Step(events);
    }
    void Seconds(double seconds) {
        // The count of frames is cut to a whole number: 2 seconds give 120 steps, while 0.01 gives
        // 0.6 and so none.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }

    // The first node of that name in the loaded scene of that name; null when there is none.
    scene::Node* FindInScene(std::string_view sceneName, std::string_view nodeName) const {
        for (const scene::Scene* scene : engine->Scenes().LoadedScenes()) {
            if (scene->Name() != sceneName) continue;
            for (scene::Node& root : scene->Roots()) {
                // A root is compared by itself before its descendants are searched. If nothing
                // matches, the search goes on to further loaded scenes of the same name.
                if (root.Name() == nodeName) return &root;
                if (scene::Node* found = root.FindDescendant(nodeName)) return found;
            }
        }
        return nullptr;
    }

    BlindRenderDevice device;
    std::unique_ptr<sdl::SdlRasterizer> rasterizer;
    audio::NullAudioDevice audio{audio::DecodeWav};
    device::HeadlessClipboard clipboard;
    device::HeadlessLinkOpener links;
    device::HeadlessHaptics haptics;
    std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<app::SimulatedClock> clock = std::make_shared<app::SimulatedClock>();
    std::unique_ptr<app::Engine> engine;
    // Members are destroyed in reverse order, so the game goes first, then the engine, and only
    // then the files, clock and devices they were given. Keep these two last.
    std::unique_ptr<GameApp> game;
};

}  // namespace px::game::testing
