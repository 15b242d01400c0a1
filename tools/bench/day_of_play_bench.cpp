// A day of play with every view: the late game runs for 24 simulated hours, and each hour opens every page and the
// pop-ups that need no selection, a minute each, then stays on the game screen, tapping the target. The counters
// give the heap in use and the number of scene nodes at the first and the last hour, and their highest values:
// flat means nothing accumulates. The argument is the frame rate (lower runs the day sooner, with longer frames).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "common/scene_management/scene_loader.h"
#include "engine/scene/scene.h"
#include "game/domain/target/morvantis_controller.h"
#include "late_game.h"

namespace px::bench {
namespace {

constexpr double ViewSeconds = 60;

size_t CountNodes(const scene::Node& node) {
    size_t count = 1;
    for (const scene::Node& child : node.Children()) count += CountNodes(child);
    return count;
}

size_t NodeCount(app::Engine& engine) {
    size_t count = 0;
    for (const scene::Scene* scene : engine.Scenes().LoadedScenes())
        for (const scene::Node& root : scene->Roots()) count += CountNodes(root);
    for (const scene::Node& root : engine.Scenes().Kept().Roots()) count += CountNodes(root);
    return count;
}

double HeapMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void BM_DayOfPlayWithEveryView(benchmark::State& state) {
    const auto framesPerSecond = static_cast<int>(state.range(0));
    std::string error;
    auto late = LateGame::Create(error);
    if (!late) return state.SkipWithError(error.c_str());
    const auto& container = late->game->Runner().GetContainer();
    const auto target = container->Get<target::IMorvantisController>();
    const auto frames = [&](double seconds) {
        for (int frame = static_cast<int>(seconds * framesPerSecond); frame > 0; --frame) {
            if (frame % framesPerSecond == 0) target->OnTapped();
            late->clock->Advance(TimeSpan::FromSeconds(1.0 / framesPerSecond));
            late->engine->Step(std::span<const input::InputEvent>());
        }
    };
    std::vector<double> heap;
    std::vector<size_t> nodes;
    for ([[maybe_unused]] auto _ : state) {
        for (int hour = 0; hour < 24; ++hour) {
            for (const char* view : EveryView) {
                const auto loader =
                    container->Get<scene_management::ISceneLoader>(dependency_injection::BindingKey(view));
                loader->Load("bench");
                frames(ViewSeconds);
                loader->Unload();
                frames(1);
            }
            container->Get<scene_management::ISceneLoader>(dependency_injection::BindingKey("s_EmptyPage"))
                ->Load("bench");
            frames(3600 - std::size(EveryView) * (ViewSeconds + 1));
            heap.push_back(HeapMiB());
            nodes.push_back(NodeCount(*late->engine));
        }
    }
    state.counters["heap_first_hour_mib"] = heap.front();
    state.counters["heap_last_hour_mib"] = heap.back();
    state.counters["heap_max_mib"] = *std::ranges::max_element(heap);
    state.counters["nodes_first_hour"] = static_cast<double>(nodes.front());
    state.counters["nodes_last_hour"] = static_cast<double>(nodes.back());
    state.counters["nodes_max"] = static_cast<double>(*std::ranges::max_element(nodes));
}
// One day is one iteration; at 4 frames a second it is 345,600 frames.
BENCHMARK(BM_DayOfPlayWithEveryView)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace px::bench
