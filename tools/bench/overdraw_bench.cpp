// How many times a frame covers the screen, at each stage of the game: a new game with no save yet, and every stored
// save in tests/saves, each on a phone-shaped screen of 540x960 after 20 s on the screen it opens on. Overdraw is the
// area of every triangle the frame draws (its draw list, and whatever it drew offscreen in that frame), each clipped to
// the screen and to its clip, summed and divided by the screen's area: 1 is every pixel drawn once. It is what a GPU's
// fill rate pays, whatever the CPU figures say; the target is at most 3 at every stage. `ui_overdraw` is the part the
// interface draws (its canvases), the rest being the world's. The pages of the navigation bar and the pop-ups that
// open without a selection are measured over the late game.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/scene_management/scene_loader.h"
#include "late_game.h"

namespace px::bench {
namespace {

constexpr glm::ivec2 PhoneScreen{540, 960};

// The game from the save (a new game without one), on the screen it opens on or, given a view, on that page or
// pop-up opened over it two seconds before the measured frames, once it has slid in.
void Overdraw(benchmark::State& state, const std::optional<std::filesystem::path>& savePath,
              const char* view = nullptr) {
    std::optional<saving::Bytes> save;
    if (savePath) {
        std::ifstream file(*savePath, std::ios::binary);
        save.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (!file && !file.eof()) return state.SkipWithError(("cannot read " + savePath->string()).c_str());
    }
    DateTimeOffset now = Start;
    if (save) {
        try {
            const auto root = saving::Decode<game_save::GameSaveData>(*save);
            if (root.metaSaveData && root.metaSaveData->lastSaveTimestamp.UtcTicks() > 0) {
                now = DateTimeOffset::FromUtc(root.metaSaveData->lastSaveTimestamp.UtcDateTime() +
                                              TimeSpan::FromSeconds(10));
            }
        } catch (const std::exception& failure) {
            return state.SkipWithError(failure.what());
        }
    }
    std::string error;
    auto late = LateGame::Launch(error, save, PhoneScreen, nullptr, DataFolder, now);
    if (!late) return state.SkipWithError(error.c_str());
    if (view) {
        late->game->Runner()
            .GetContainer()
            ->Get<scene_management::ISceneLoader>(dependency_injection::BindingKey(view))
            ->Load("bench");
        for (int frame = 0; frame < 2 * FramesPerSecond; ++frame) late->Step();
    }
    std::vector<double> overdraw;
    // The interface's share, drawn again on its own: the rest is the world's.
    std::vector<double> interface;
    render::DrawList interfaceList;
    const double screenArea = static_cast<double>(PhoneScreen.x) * PhoneScreen.y;
    int framesDrawingOffscreen = 0;
    for ([[maybe_unused]] auto _ : state) {
        late->Step();
        overdraw.push_back(late->Overdraw());
        if (late->game->Graphics().OffscreenArea() > 0) ++framesDrawingOffscreen;
        interfaceList.Clear();
        late->game->Ui().Draw(interfaceList);
        interface.push_back(render::CoveredArea(interfaceList, {0, 0, PhoneScreen.x, PhoneScreen.y}) / screenArea);
    }
    std::sort(overdraw.begin(), overdraw.end());
    std::sort(interface.begin(), interface.end());
    state.counters["overdraw"] = overdraw[overdraw.size() / 2];
    state.counters["ui_overdraw"] = interface[interface.size() / 2];
    state.counters["max_overdraw"] = overdraw.back();
    state.counters["offscreen_frames"] = framesDrawingOffscreen;
    state.counters["quads"] = static_cast<double>(late->game->Graphics().List().Vertices().size() / 4);
}

// The stored saves sit beside the content, in the source tree.
std::vector<std::filesystem::path> StoredSaves() {
    std::vector<std::filesystem::path> saves;
    const std::optional<std::filesystem::path> content = game::FindContentFolder();
    if (!content) return saves;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(content->parent_path() / "tests" / "saves", error)) {
        if (entry.path().extension() == ".save") saves.push_back(entry.path());
    }
    std::sort(saves.begin(), saves.end());
    return saves;
}

// Ten seconds of frames a stage or view.
[[maybe_unused]] const bool Registered = [] {
    benchmark::RegisterBenchmark("BM_Overdraw/no-save", [](benchmark::State& state) {
        Overdraw(state, std::nullopt);
    })->Iterations(600);
    for (const std::filesystem::path& save : StoredSaves()) {
        benchmark::RegisterBenchmark(("BM_Overdraw/" + save.stem().string()).c_str(), [save](benchmark::State& state) {
            Overdraw(state, save);
        })->Iterations(600);
    }
    // Each page of the navigation bar and each pop-up that opens without a selection, over a late game.
    for (const std::filesystem::path& save : StoredSaves()) {
        if (save.stem() != "late-game") continue;
        for (const char* view : EveryView) {
            benchmark::RegisterBenchmark(("BM_Overdraw/late-game/" + std::string(view)).c_str(),
                                         [save, view](benchmark::State& state) { Overdraw(state, save, view); })
                ->Iterations(600);
        }
    }
    return true;
}();

}  // namespace
}  // namespace px::bench
