#include <benchmark/benchmark.h>

// Each file in this folder registers its own benchmarks. Report allocations per iteration as
// state.counters["allocations"] from the difference of px::bench::AllocationCount() around the loop.
BENCHMARK_MAIN();
