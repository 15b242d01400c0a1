// The shop page opened again and again in a new game: each timed pass is the CPU side of the frames from the
// request until the page is shown (the scene is built, filled by injection and laid out, and the next frame drawn
// into the list), and the page is closed again untimed. The node count of the shown page is reported for the
// first and the last opening: they must match.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/scene_management/page_scene_controller.h"
#include "common/scene_management/scene.h"
#include "engine/app/engine.h"
#include "engine/audio/null_audio_device.h"
#include "engine/files/memory_file_system.h"
#include "engine/render/null_render_device.h"
#include "engine/scene/scene.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_app.h"
#include "platform/audio/wav_decoder.h"
#include "platform/device/headless_device.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::bench {
namespace {

constexpr int FramesPerSecond = 60;
// Serves both as the name under which the engine finds the loaded scene and as the binding key of
// the scene object in the container, so the two must stay equal.
constexpr std::string_view ShopPage = "s_ShopPage";

// Drops each message, so that writing logs adds nothing to the times.
struct Quiet final : Logger {
    void Write(LogLevel, std::string_view) override {}
};

// Counts the node itself and everything below it: a leaf gives 1, a node with two leaves 3.
size_t CountNodes(const scene::Node& node) {
    size_t count = 1;
    for (const auto& child : node.Children()) count += CountNodes(child);
    return count;
}

// Owns the devices and the game that runs on them. The engine and the game are declared last, so
// they are destroyed before the devices handed to them. It is made on the heap and passed around
// by pointer, which keeps those devices at one address.
struct NewGame {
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

    // Gives a game that has finished starting up, or null. It sets the message itself for a
    // missing content folder or a start-up that takes too long, and passes `error` on to the
    // rasterizer for the rest.
    static std::unique_ptr<NewGame> Create(std::string& error) {
        const std::optional<std::filesystem::path> content = game::FindContentFolder();
        if (!content) {
            error = "no content folder";
            return nullptr;
        }
        auto game = std::make_unique<NewGame>();
        game->rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
        if (!game->rasterizer) return nullptr;
        // The engine shares the clock that `Step` advances, so game time moves only with frames.
        // The fixed seed is the same for each run.
        game->engine = std::make_unique<app::Engine>(app::EngineSettings{
            .clock = game->clock, .logger = std::make_shared<Quiet>(), .seed = 1, .width = 1016, .height = 2208});
        // The file system in memory starts out empty, so there is no save under the data folder
        // and a new game begins.
        game->game = std::make_unique<game::GameApp>(*game->engine,
                                                     game::Devices{.renderDevice = game->device,
                                                                   .rasterizer = *game->rasterizer,
                                                                   .audio = game->audio,
                                                                   .files = game->files,
                                                                   .clipboard = game->clipboard,
                                                                   .links = game->links,
                                                                   .haptics = game->haptics,
                                                                   .dataFolder = "/data",
                                                                   .contentFolder = *content},
                                                     game::GameOptions{});
        game->Step();
        // Gives start-up at most 40 simulated seconds, 2,400 frames, however long they really
        // take. The check is made again after the loop to tell a finished start from an exhausted
        // limit.
        for (int frame = 0; frame < 40 * FramesPerSecond && !game->game->Runner().IsBootstrapped().Value(); ++frame) {
            game->Step();
        }
        if (!game->game->Runner().IsBootstrapped().Value()) {
            error = "start-up did not finish";
            return nullptr;
        }
        // Another 360 frames pass before the caller gets the game, which keeps them out of the
        // first measurement.
        for (int frame = 0; frame < 6 * FramesPerSecond; ++frame) game->Step();
        return game;
    }

    // The clock moves before the engine runs, so each frame sees a sixtieth of a second gone by.
    // Nothing waits for real time.
    void Step() {
        clock->Advance(TimeSpan::FromSeconds(1.0 / FramesPerSecond));
        engine->Step({});
    }
    // Null while the page isn't loaded; the benchmark's waits for opening and closing both end on
    // this.
    const scene::Scene* Page() const { return engine->Scenes().Find(ShopPage); }
    size_t PageNodes() const {
        size_t count = 0;
        if (const scene::Scene* page = Page()) {
            for (const scene::Node& root : page->Roots()) count += CountNodes(root);
        }
        return count;
    }
};

void BM_ShopPageReopen(benchmark::State& state) {
    std::string error;
    auto game = NewGame::Create(error);
    if (!game) return state.SkipWithError(error.c_str());
    const auto& container = game->game->Runner().GetContainer();
    const auto pages = container->Get<scene_management::IPageSceneController>();
    const auto shop = container->Get<scene_management::IScene>(dependency_injection::BindingKey(ShopPage));
    const auto empty = container->Get<scene_management::IScene>(dependency_injection::BindingKey("s_EmptyPage"));

    std::vector<double> milliseconds;
    size_t firstNodes = 0;
    size_t lastNodes = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        pages->RequestPageSceneLoad(shop, std::nullopt);
        // Stops at the first frame in which the scene is found, or after 60 frames. If it never
        // appears, the node count below is 0.
        for (int frame = 0; frame < FramesPerSecond && !game->Page(); ++frame) game->Step();
        game->Step();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        milliseconds.push_back(took.count());
        lastNodes = game->PageNodes();
        // Zero means that no count has been kept yet, so the first opening that shows any nodes
        // sets the reference.
        if (firstNodes == 0) firstNodes = lastNodes;

        // Closing waits until the scene is gone. If it were still loaded at the next request, the
        // wait for opening would end at once and time next to nothing.
        state.PauseTiming();
        pages->RequestPageSceneLoad(empty, std::nullopt);
        for (int frame = 0; frame < FramesPerSecond && game->Page(); ++frame) game->Step();
        state.ResumeTiming();
    }
    // The first opening also rasterises the page's art and glyphs; the others are the re-openings.
    state.counters["first_ms"] = milliseconds.front();
    // Leaves out the first opening, which needs at least one pass. With 50 passes 49 values
    // remain, and index 24 is their exact middle.
    std::vector<double> reopenings(milliseconds.begin() + 1, milliseconds.end());
    std::ranges::sort(reopenings);
    if (!reopenings.empty()) {
        state.counters["reopen_median_ms"] = reopenings[reopenings.size() / 2];
        state.counters["reopen_max_ms"] = reopenings.back();
    }
    state.counters["first_nodes"] = static_cast<double>(firstNodes);
    state.counters["last_nodes"] = static_cast<double>(lastNodes);
    // Turns the whole run into an error when the counts differ. Three nodes left behind by each
    // opening would make the last count 147 higher than the first after 50 passes.
    if (firstNodes != lastNodes) state.SkipWithError("the shop page grew between openings");
}
BENCHMARK(BM_ShopPageReopen)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace px::bench
