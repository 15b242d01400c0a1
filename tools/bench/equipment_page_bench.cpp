// Re-opening the equipment page, which stays loaded and hidden once it has been open: the CPU time of the frames
// from the request to the frame that shows the page again (the reconcile, enabling the page and every presenter
// redrawing from its model), on the real game started from a save with crafted equipment and crafting materials.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/saving/record_codec.h"
#include "common/scene_management/page_scene_controller.h"
#include "common/scene_management/scene_loader.h"
#include "engine/app/engine.h"
#include "engine/audio/null_audio_device.h"
#include "engine/files/memory_file_system.h"
#include "engine/render/null_render_device.h"
#include "engine/scene/scene.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_app.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/game_save/game_save_loader.h"
#include "platform/audio/wav_decoder.h"
#include "platform/device/headless_device.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::bench {
namespace {

constexpr int FramesPerSecond = 60;
constexpr const char* DataFolder = "/data";
// Serves both as the key the loader is fetched by and as the scene name PageShown looks for, so it
// has to match both.
constexpr const char* PageName = "s_EquipmentPage";

// Drops every message, so writing logs adds nothing to the timed frames.
struct Silent final : Logger {
    void Write(LogLevel, std::string_view) override {}
};

game_save::GameSaveData CraftingGameSave() {
    const DateTimeOffset noon =
        DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    game_save::GameSaveData root;
    // Has to come first: the lines below write through the parts of the save that it creates.
    root.CreateIfNull(noon);
    root.metaSaveData->sdkUserId = "9a1c5e7b-2d4f-4b8a-8c6e-1f3a5b7d9e0c";
    root.metaSaveData->sessionCount = 6;
    root.metaSaveData->firstSessionTimestamp = noon;
    root.metaSaveData->lastSaveTimestamp = noon;
    root.levelSaveData->buildingTiers["Mothership"] = 1;
    root.levelSaveData->buildingPrestigeLevels["Mothership"] = 1;
    root.levelUpgradesSaveData->levelsPerId["MothershipExtractors"] = 1;
    auto& items = root.inventorySaveData->intStackableItemAmounts;
    items["orbiting-attackers"] = 1;
    // Gives each material a different amount, from 5 for item 0 up to 20 for item 15.
    for (int i = 0; i < 16; ++i) items["equipment-crafting-item-" + std::to_string(i)] = 5 + i;
    root.equipmentCollectionSaveData->equipmentLevels = {
        {"plasma-gauntlet", 2}, {"rail-capacitor", 1}, {"prism-array", 3}, {"orbit-beacon", 1}};
    return root;
}

// Owns the devices, the engine and the game for the whole run. Members are destroyed in reverse
// order, so the game goes first, then the engine, then the devices handed to the game; keep those
// two last when adding members.
struct CraftingGame {
    render::NullRenderDevice device{glm::ivec2{1016, 2208}};
    std::unique_ptr<sdl::SdlRasterizer> rasterizer;
    audio::NullAudioDevice audio{audio::DecodeWav};
    device::HeadlessClipboard clipboard;
    device::HeadlessLinkOpener links;
    device::HeadlessHaptics haptics;
    std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<app::SimulatedClock> clock = std::make_shared<app::SimulatedClock>();
    std::unique_ptr<app::Engine> engine;
    std::unique_ptr<game::GameApp> game;

    // Returns null with the reason in `error` when the content folder, the rasterizer or start-up
    // fails. The save is written before the game is built, so that start-up finds it. The object
    // is created on the heap at once because the game is given its devices while it is being set
    // up, and they must keep their addresses afterwards.
    static std::unique_ptr<CraftingGame> Create(std::string& error) {
        const std::optional<std::filesystem::path> content = game::FindContentFolder();
        if (!content) {
            error = "no content folder";
            return nullptr;
        }
        auto crafting = std::make_unique<CraftingGame>();
        crafting->rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
        if (!crafting->rasterizer) return nullptr;
        (void)crafting->files->CreateFolders(DataFolder);
        (void)crafting->files->WriteAndSync(game_save::GameSavePaths::In(DataFolder).save,
                                            saving::Encode(CraftingGameSave()));
        crafting->engine = std::make_unique<app::Engine>(app::EngineSettings{
            .clock = crafting->clock, .logger = std::make_shared<Silent>(), .seed = 1, .width = 1016, .height = 2208});
        crafting->game = std::make_unique<game::GameApp>(*crafting->engine,
                                                         game::Devices{.renderDevice = crafting->device,
                                                                       .rasterizer = *crafting->rasterizer,
                                                                       .audio = crafting->audio,
                                                                       .files = crafting->files,
                                                                       .clipboard = crafting->clipboard,
                                                                       .links = crafting->links,
                                                                       .haptics = crafting->haptics,
                                                                       .dataFolder = DataFolder,
                                                                       .contentFolder = *content},
                                                         game::GameOptions{});
        // The first frame carries the screen size, the same 1016 by 2208 that the device and the
        // engine settings were given.
        crafting->Step({input::Resize{.width = 1016, .height = 2208}});
        // Start-up is spread over frames, so it is stepped until the game reports itself ready,
        // for at most 40 * 60 = 2400 frames. The limit turns a start-up that hangs into an error.
        for (int frame = 0; frame < 40 * FramesPerSecond && !crafting->game->Runner().IsBootstrapped().Value();
             ++frame) {
            crafting->Step();
        }
        if (!crafting->game->Runner().IsBootstrapped().Value()) {
            error = "start-up did not finish";
            return nullptr;
        }
        crafting->Seconds(2);
        return crafting;
    }

    // Moves the simulated clock on by one frame before the engine runs. Game time therefore
    // depends only on the number of steps, not on how long each one takes to compute.
    void Step(std::vector<input::InputEvent> events = {}) {
        clock->Advance(TimeSpan::FromSeconds(1.0 / FramesPerSecond));
        engine->Step(events);
    }
    // The frame count is truncated: 0.5 gives 30 frames, and anything under a sixtieth of a second
    // gives none.
    void Seconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * FramesPerSecond); ++frame) Step();
    }

    // Being loaded is not enough, since the page stays loaded while hidden; its first root must
    // also be active in the hierarchy. A page that is not loaded, or has no roots, counts as not
    // shown.
    bool PageShown() const {
        for (const scene::Scene* scene : engine->Scenes().LoadedScenes()) {
            if (scene->Name() != PageName) continue;
            for (const scene::Node& root : scene->Roots()) return root.ActiveInHierarchy();
        }
        return false;
    }
};

// Takes its own copy because nth_element reorders the values. With an even count it returns the
// upper of the two middle values: for 40 samples, index 20, the 21st smallest. An empty list gives
// 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void BM_EquipmentPageReopen(benchmark::State& state) {
    std::string error;
    auto crafting = CraftingGame::Create(error);
    if (!crafting) return state.SkipWithError(error.c_str());
    const auto& container = crafting->game->Runner().GetContainer();
    const auto loader = container->Get<scene_management::ISceneLoader>(std::string(PageName));
    const auto pages = container->Get<scene_management::IPageSceneController>();
    // The first visit builds the page; the timed ones find it hidden.
    loader->Load();
    crafting->Seconds(1);
    // Goes back so that the page is hidden when timing starts; the second of frames after it lets
    // that finish.
    pages->RequestGoBack(std::nullopt);
    crafting->Seconds(1);

    std::vector<double> reopen;
    std::vector<double> worstFrame;
    for ([[maybe_unused]] auto _ : state) {
        // The counters leave this call out, as they add up only the steps below; the library's own
        // time includes it.
        loader->Load();
        double total = 0;
        double worst = 0;
        // Checks before each step, so a page still showing from the previous round would record 0
        // ms. That is why the way back below must have finished. If the page shows after three
        // frames, the total holds all three and the worst is the slowest of them. The search gives
        // up after 60 frames.
        for (int frame = 0; frame < FramesPerSecond && !crafting->PageShown(); ++frame) {
            const auto before = std::chrono::steady_clock::now();
            crafting->Step();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
            total += took.count();
            worst = std::max(worst, took.count());
        }
        // Leaving the function here is needed, as SkipWithError does not end the loop by itself.
        if (!crafting->PageShown()) return state.SkipWithError("the page did not open");
        reopen.push_back(total);
        worstFrame.push_back(worst);
        // Hiding the page again is preparation for the next round, so the library's timer is
        // stopped. The half second before the request lets the opened page settle, and the one
        // after it lets the page close.
        state.PauseTiming();
        crafting->Seconds(0.5);
        pages->RequestGoBack(std::nullopt);
        crafting->Seconds(0.5);
        state.ResumeTiming();
    }
    // A median keeps one slow opening from shifting the result. The two medians are taken
    // separately, so they may come from different openings.
    state.counters["reopen_ms"] = Median(reopen);
    state.counters["worst_frame_ms"] = Median(worstFrame);
}
// The fixed count gives each median 40 samples.
BENCHMARK(BM_EquipmentPageReopen)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace px::bench
