#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/rx/property.h"

namespace {

using px::BigDouble;
using px::processing_pipelines::Mode;
using px::processing_pipelines::ModifierHandle;

// The engine's random source, from which modifiers at one priority draw their keys.
struct EngineRandom {
    px::Random random{1};
    px::RuntimeScope runtime{px::Runtime{.random = &random}};
};

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(px::bench::AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}

// Twenty modifiers spread over the four stages, as features apply them: constant big numbers by mode.
template <typename Stat>
void AddTwentyModifiers(Stat& stat) {
    px::processing_pipelines::IProcessingPipelineStat& untyped = stat;
    for (int i = 0; i < 20; ++i) {
        (void)untyped.Apply(static_cast<Mode>(i % 4), BigDouble(1.0 + i / 100.0));
    }
}

// The budget: a stat with 20 modifiers applied in at most 1 microsecond.
void BigNumberStatWithTwentyModifiers(benchmark::State& state) {
    const EngineRandom engine;
    px::processing_pipelines::ProcessingPipelineStatBigNumber stat;
    AddTwentyModifiers(stat);
    BigDouble input(1234.5);
    (void)stat.Process(input);
    const uint64_t before = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(stat.Process(input));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BigNumberStatWithTwentyModifiers);

void FloatStatWithTwentyModifiers(benchmark::State& state) {
    const EngineRandom engine;
    px::processing_pipelines::ProcessingPipelineStatFloat stat;
    AddTwentyModifiers(stat);
    float input = 1234.5f;
    (void)stat.Process(input);
    const uint64_t before = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(stat.Process(input));
    }
    ReportAllocations(state, before);
}
BENCHMARK(FloatStatWithTwentyModifiers);

// A level change: the previous level's modifier goes, the next one comes, and the stat is read again.
void ReplaceAModifierAndProcess(benchmark::State& state) {
    const EngineRandom engine;
    px::processing_pipelines::ProcessingPipelineStatBigNumber stat;
    AddTwentyModifiers(stat);
    ModifierHandle level = stat.Apply(Mode::Multiply, BigDouble(2));
    const uint64_t before = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        level.Dispose();
        level = stat.Apply(Mode::Multiply, BigDouble(2));
        benchmark::DoNotOptimize(stat.Process(BigDouble(10)));
    }
    ReportAllocations(state, before);
}
BENCHMARK(ReplaceAModifierAndProcess);

}  // namespace
