#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_save_data.h"

namespace {

using namespace px;

// The inventory's part of start-up from a save whose unique item ids no content knows, as an edited or damaged
// file may hold by the million: restoring the items, building the inventory and initialising its save controller.
// It must grow with the number of ids, not with its square.
void InventoryStartUpWithUnknownIds(benchmark::State& state) {
    auto record = std::make_shared<inventory::InventorySaveData>();
    for (int64_t n = 0; n < state.range(0); ++n) record->simpleInventoryItemIds.push_back(fmt::format("unknown-{}", n));
    for (auto _ : state) {
        auto items = inventory::RestorePlayerInventoryItems(*record, {});
        auto collection = std::make_shared<inventory::InventoryItemCollection>(std::move(items));
        inventory::InventorySaveDataController controller(record, collection);
        controller.Initialize();
        benchmark::DoNotOptimize(record->simpleInventoryItemIds.size());
        controller.Dispose();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(InventoryStartUpWithUnknownIds)
    ->Arg(10'000)
    ->Arg(80'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
