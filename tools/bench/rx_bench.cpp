/*
 * Measures the time and the allocations of passing values through px::rx: from a property or a
 * subject to its subscribers, through a derived chain, and the cost of a subscription's own life.
 * The benchmarks prepare their sources, read the allocation count, run the loop and hand the
 * earlier count to one shared reporter. Subscribers add to a local sum that is declared before the
 * subscriptions, so it outlives them.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"

namespace {

// Takes the count at the moment of the call, so call it straight after the loop: whatever
// allocates in between is added to the average.
void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(px::bench::AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}

void PropertyChangeWithSubscribers(benchmark::State& state) {
    px::rx::Property<int> value(0);
    // Wider than the values, because the running sum of an ever larger `int` would soon leave the
    // range of one.
    int64_t sum = 0;
    std::vector<px::rx::Subscription> subscriptions;
    subscriptions.reserve(static_cast<size_t>(state.range(0)));
    for (int64_t i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(value.Subscribe([&sum](int v) { sum += v; }));
    }
    int next = 0;
    const uint64_t before = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        // The number grows on each pass, so each call is a real change from the value before,
        // starting with 0 to 1.
        value.Set(++next);
        benchmark::DoNotOptimize(sum);
    }
    ReportAllocations(state, before);
}
BENCHMARK(PropertyChangeWithSubscribers)->Arg(1)->Arg(10);

void SubjectEmissionWithSubscribers(benchmark::State& state) {
    px::rx::Subject<int> subject;
    int64_t sum = 0;
    std::vector<px::rx::Subscription> subscriptions;
    subscriptions.reserve(static_cast<size_t>(state.range(0)));
    for (int64_t i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(subject.Subscribe([&sum](int v) { sum += v; }));
    }
    const uint64_t before = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        subject.OnNext(1);
        benchmark::DoNotOptimize(sum);
    }
    ReportAllocations(state, before);
}
BENCHMARK(SubjectEmissionWithSubscribers)->Arg(1)->Arg(10);

// A change that passes through a derived value and an operator chain to its subscriber.
void DerivedChainChange(benchmark::State& state) {
    px::rx::Property<int> value(0);
    auto doubled = value.Select([](int v) { return v * 2; });
    int64_t sum = 0;
    // Only every second change gets to the subscriber: 3 becomes 6 and is dropped by the filter, 4
    // becomes 8 and is added.
    px::rx::Subscription subscription =
        doubled.AsObservable().Where([](int v) { return v % 4 == 0; }).Subscribe([&sum](int v) { sum += v; });
    int next = 0;
    const uint64_t before = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        value.Set(++next);
        benchmark::DoNotOptimize(sum);
    }
    ReportAllocations(state, before);
}
BENCHMARK(DerivedChainChange);

void SubscribeAndDispose(benchmark::State& state) {
    px::rx::Property<int> value(0);
    const uint64_t before = px::bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        // The handle goes out of scope at the end of each pass, so its destruction is timed along
        // with the subscribing.
        px::rx::Subscription subscription = value.Subscribe([](int v) { benchmark::DoNotOptimize(v); });
    }
    ReportAllocations(state, before);
}
BENCHMARK(SubscribeAndDispose);

}  // namespace
