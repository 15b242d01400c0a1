/*
 * Times BigDouble addition, multiplication, comparison and text output over one table of 256
 * pseudo-random operands. The three arithmetic benchmarks hand a lambda to a shared template,
 * which walks the table and passes each result to DoNotOptimize so that the work is not removed.
 * Each benchmark also reads the allocation counter before and after its loop and reports the
 * difference per iteration.
 */
#include <array>
#include <string>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "common/big_numbers/big_double.h"
#include "core/random/random.h"

namespace {

// Operands of mixed sign and exponent distance, so that every branch of the addition runs.
std::array<px::BigDouble, 256> Operands() {
    // The fixed seed gives every benchmark the same operands, so their figures can be compared.
    px::Random random(3);
    std::array<px::BigDouble, 256> values;
    for (px::BigDouble& value : values) {
        const double mantissa = random.Range(1.0f, 9.99f) * (random.Range(0, 4) == 0 ? -1 : 1);
        value = px::BigDouble(mantissa, random.Range(0, 30));
    }
    return values;
}

template <typename Operation>
void RunBinary(benchmark::State& state, Operation operation) {
    const auto values = Operands();
    size_t i = 0;
    const uint64_t allocations = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        // The mask wraps the index and works only while the table size is a power of two. At i =
        // 200 the operands are 200 and 297 & 255 = 41; the offset of 97 keeps a value from meeting
        // itself.
        benchmark::DoNotOptimize(operation(values[i & 255], values[(i + 97) & 255]));
        ++i;
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(px::bench::AllocationCount() - allocations),
                                                       benchmark::Counter::kAvgIterations);
}

void BigDoubleAdd(benchmark::State& state) {
    RunBinary(state, [](const px::BigDouble& a, const px::BigDouble& b) { return a + b; });
}
BENCHMARK(BigDoubleAdd);

void BigDoubleMultiply(benchmark::State& state) {
    RunBinary(state, [](const px::BigDouble& a, const px::BigDouble& b) { return a * b; });
}
BENCHMARK(BigDoubleMultiply);

void BigDoubleCompare(benchmark::State& state) {
    RunBinary(state, [](const px::BigDouble& a, const px::BigDouble& b) { return a < b; });
}
BENCHMARK(BigDoubleCompare);

// The amount texts are rebuilt whenever an amount changes; appending into a kept string allocates nothing.
void BigDoubleAppendText(benchmark::State& state) {
    const auto values = Operands();
    std::string text;
    // Reserved before the count is read, so this buffer is not counted.
    text.reserve(32);
    size_t i = 0;
    const uint64_t allocations = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        text.clear();
        values[i++ & 255].AppendTo(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(px::bench::AllocationCount() - allocations),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BigDoubleAppendText);

}  // namespace
