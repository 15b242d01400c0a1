/*
 * Measures the tween runner in two loads: a steady crowd of endless tweens, and a stream of short
 * ones that keep starting and ending. Both step the runner by a sixtieth of a second per iteration
 * and report heap allocations per iteration. The first starts its tweens before counting, the
 * second inside the timed loop, so only the second includes the cost of Play.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/animation/tween_runner.h"

namespace {

using namespace px::animation;

// The game's budget: 800 tweens running at once, each driving a point, updated at 60 frames a second.
void BM_UpdateEightHundredTweens(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    // Sized once and not resized afterwards, because the callbacks below keep references to its
    // elements.
    std::vector<px::Vec2> points(count);
    TweenRunner runner({.capacity = 800});
    for (size_t i = 0; i < count; ++i) {
        px::Vec2& point = points[i];
        // Durations run from 1.0 to 1.6 seconds (i % 7 of 0 to 6), so the tweens do not all turn
        // round in the same frame. Endless cycles keep the load constant.
        runner.Play(TweenSettings<px::Vec2>{.get = [&point] { return point; },
                                            .set = [&point](px::Vec2 v) { point = v; },
                                            .to = {100, 200},
                                            .duration = 1 + static_cast<float>(i % 7) * 0.1f,
                                            .ease = Ease::InOutCubic,
                                            .cycles = Endless,
                                            .loop = LoopKind::Yoyo});
    }
    const uint64_t allocationsBefore = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        runner.Update(1 / 60.0f, 1 / 60.0f);
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(px::bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UpdateEightHundredTweens)->Arg(800);

// Starting and finishing short tweens every frame: what a burst of flying icons costs.
void BM_StartAndEndTweens(benchmark::State& state) {
    float value = 0;
    TweenRunner runner({.capacity = 800});
    const uint64_t allocationsBefore = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        // A tween of 0.25 s lasts about 15 updates, so 50 new ones per frame settle at roughly 750
        // running together, under the capacity of 800.
        for (int i = 0; i < 50; ++i) {
            runner.Play(
                TweenSettings<float>{.set = [&value](float v) { value = v; }, .to = 1, .from = 0, .duration = 0.25f});
        }
        runner.Update(1 / 60.0f, 1 / 60.0f);
        benchmark::DoNotOptimize(value);
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(px::bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartAndEndTweens);

}  // namespace
