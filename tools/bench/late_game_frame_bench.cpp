// The whole game screen of a late game: every ship built at its highest tier, 100 extractors and 100 drones in
// orbit, anomalies seeded and the damage rows full, at 60 frames a second. The real game starts up on a save that
// says so, then each timed frame is the CPU side of one frame: updates, layout, the world and UI passes into the
// draw list and its hand-over to a device that draws nothing.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/scene/scene.h"
#include "late_game.h"
#include "platform/files/posix_file_system.h"

namespace px::bench {
namespace {

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

// A file system that counts the writes of the game's save, so that a run tells how many of its frames saved.
class CountingFileSystem final : public files::FileSystem {
public:
    explicit CountingFileSystem(std::shared_ptr<files::FileSystem> inner) : inner_(std::move(inner)) {}
    files::ReadResult Read(std::string_view path) override { return inner_->Read(path); }
    files::FileResult WriteAndSync(std::string_view path, std::span<const uint8_t> bytes) override {
        // The save is written beside its place, then renamed over it.
        if (path.ends_with("/data.save.tmp")) ++saves;
        return inner_->WriteAndSync(path, bytes);
    }
    files::FileResult Rename(std::string_view from, std::string_view to) override { return inner_->Rename(from, to); }
    files::FileResult SyncFolder(std::string_view path) override { return inner_->SyncFolder(path); }
    files::FileResult Remove(std::string_view path) override { return inner_->Remove(path); }
    bool Exists(std::string_view path) override { return inner_->Exists(path); }
    files::FileResult CreateFolders(std::string_view path) override { return inner_->CreateFolders(path); }
    files::ListResult List(std::string_view path) override { return inner_->List(path); }

    // Counted on the save's writer thread.
    std::atomic<int> saves = 0;

private:
    std::shared_ptr<files::FileSystem> inner_;
};

// Times each iteration's frame.
void TimeFrames(benchmark::State& state, LateGame& late) {
    std::vector<double> milliseconds;
    size_t maxDrawCalls = 0;
    std::vector<double> overdraw;
    for ([[maybe_unused]] auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        late.Step();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        milliseconds.push_back(took.count());
        maxDrawCalls = std::max(maxDrawCalls, late.game->Graphics().LastDrawCalls());
        overdraw.push_back(late.Overdraw());
    }
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["overdraw"] = Percentile(overdraw, 0.5);
    state.counters["max_overdraw"] = Percentile(overdraw, 1);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["max_ms"] = Percentile(milliseconds, 1);
    state.counters["draw_calls"] = static_cast<double>(late.game->Graphics().LastDrawCalls());
    state.counters["max_draw_calls"] = static_cast<double>(maxDrawCalls);
    state.counters["atlas_pages"] = static_cast<double>(late.game->Graphics().Atlas().PageCount());
    const size_t quads = late.game->Graphics().List().Vertices().size() / 4;
    state.counters["quads"] = static_cast<double>(quads);
    std::string scenes;
    for (const scene::Scene* scene : late.engine->Scenes().LoadedScenes()) {
        scenes += scenes.empty() ? "" : " ";
        scenes += scene->Name();
    }
    state.SetLabel(scenes);
}

void BM_LateGameFrame(benchmark::State& state) {
    std::string error;
    auto late = LateGame::Create(error);
    if (!late) return state.SkipWithError(error.c_str());
    TimeFrames(state, *late);
}
// Enough frames for a stable 99th percentile: about a minute of play.
BENCHMARK(BM_LateGameFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

// The same frames with the save on a real disk: the game writes it (and syncs it) about once a second and whenever
// the level or a currency changes, so the 99th percentile holds frames that save.
void BM_LateGameFrameSaving(benchmark::State& state) {
    std::error_code ignored;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("morvantis-bench-{}", ::getpid());
    std::filesystem::remove_all(folder, ignored);
    auto files = std::make_shared<CountingFileSystem>(std::make_shared<files::PosixFileSystem>());
    std::string error;
    auto late = LateGame::Create(error, files, folder.string());
    if (!late) {
        std::filesystem::remove_all(folder, ignored);
        return state.SkipWithError(error.c_str());
    }
    const int savesBefore = files->saves;
    TimeFrames(state, *late);
    state.counters["saves"] = files->saves - savesBefore;
    late.reset();
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_LateGameFrameSaving)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace px::bench
