#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "core/runtime.h"
#include "core/tasks/scheduler.h"

namespace px::tasks {
namespace {

Task<> WaitFramesForever(int* resumes) {
    for (;;) {
        co_await NextFrame();
        ++*resumes;
    }
}

// A thousand coroutines each awaiting the next frame: the cost of one frame, and its allocations (none expected).
void NextFrameResumes(benchmark::State& state) {
    Scheduler scheduler;
    RuntimeScope runtime({.scheduler = &scheduler});
    int resumes = 0;
    Scope scope;
    for (int i = 0; i < 1000; ++i) scope.Start(WaitFramesForever, &resumes).Forget();
    int64_t frame = 0;
    const uint64_t before = bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        scheduler.BeginFrame({.frameCount = ++frame, .deltaTime = 1.0f / 60, .unscaledDeltaTime = 1.0f / 60});
        scheduler.RunPoint(FramePoint::Update);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(NextFrameResumes);

Task<int> Immediate(int value) {
    co_return value;
}

// Starting a coroutine that finishes at once: its frame and its shared result.
void TaskThatFinishesAtOnce(benchmark::State& state) {
    Scheduler scheduler;
    RuntimeScope runtime({.scheduler = &scheduler});
    const uint64_t before = bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Immediate(1).Result());
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TaskThatFinishesAtOnce);

}  // namespace
}  // namespace px::tasks
