// The whole game screen of a late game: every ship built at its highest tier, 100 extractors and 100 drones in
// orbit, anomalies seeded and the damage rows full, at 60 frames a second. The real game starts up on a save that
// says so, then each timed frame is the CPU side of one frame: updates, layout, the world and UI passes into the
// draw list and its hand-over to a device that draws nothing.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "late_game.h"

namespace px::bench {
namespace {

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

void BM_LateGameFrame(benchmark::State& state) {
    std::string error;
    auto late = LateGame::Create(error);
    if (!late) return state.SkipWithError(error.c_str());
    std::vector<double> milliseconds;
    size_t maxDrawCalls = 0;
    for (auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        late->Step();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        milliseconds.push_back(took.count());
        maxDrawCalls = std::max(maxDrawCalls, late->game->Graphics().LastDrawCalls());
    }
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["draw_calls"] = static_cast<double>(late->game->Graphics().LastDrawCalls());
    state.counters["max_draw_calls"] = static_cast<double>(maxDrawCalls);
    state.counters["quads"] = static_cast<double>(late->game->Graphics().List().Vertices().size() / 4);
    std::string scenes;
    for (const scene::Scene* scene : late->engine->Scenes().LoadedScenes()) {
        scenes += scenes.empty() ? "" : " ";
        scenes += scene->Name();
    }
    state.SetLabel(scenes);
}
// Enough frames for a stable 99th percentile: about a minute of play.
BENCHMARK(BM_LateGameFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace px::bench
