/*
 * Ticks production buildings by hand and checks what reaches the shared inventory, which supplies
 * the workers and receives the product. Elapsed time is paid out in whole seconds and the rest is
 * kept as progress.
 */
#include "game/domain/ships/resource_production_building.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/runtime.h"
#include "core/tasks/scheduler.h"

namespace px::ships {
namespace {

TEST(ResourceProductionBuildingTest, ProducesBasePlusWorkersOncePerSecondOfGameTime) {
    tasks::Scheduler scheduler;
    RuntimeScope runtime{{.scheduler = &scheduler}};
    auto inventory = std::make_shared<inventory::InventoryItemCollection>();
    auto config = std::make_shared<ResourceProductionBuildingConfig>();
    config->id = "Refinery";
    config->tierUpShardCosts = {{"shards", BigDouble(0)}, {"shards", BigDouble(0)}};
    config->workerItemId = "refiner";
    config->resourceId = "ore";
    config->baseProductionPerSecond = BigDouble(2);
    config->productionPerWorkerPerSecond = BigDouble(1);
    const prestige::PrestigeBuildingConfig table{"Refinery", {{}, {BigDouble(1), BigDouble(1)}}};
    auto stat = std::make_shared<processing_pipelines::ProcessingPipelineStat<BigDouble>>();

    // Tier 0 means locked. Five seconds pass without any ore entry appearing in the inventory, not
    // even an empty one.
    ResourceProductionBuilding locked(config, table, inventory, {}, stat, 0, 0);
    locked.Tick(5);
    EXPECT_EQ(locked.GetCurrentProductionPerSecond(), BigDouble(0));
    EXPECT_FALSE(inventory->GetStackableItem<BigDouble>("ore").has_value());

    ResourceProductionBuilding producer(config, table, inventory, {}, stat, 1, 1);
    // Workers added after construction still count: 2 + 3 * 1 gives 5 ore per second.
    inventory->Add("refiner", int32_t{3});
    std::vector<BigDouble> produced;
    auto watch = producer.OnResourceProduced().Subscribe([&](const BigDouble& amount) { produced.push_back(amount); });
    // One long tick covers two full seconds, so two separate payouts of 5 are announced rather
    // than one of 10, and the left-over 0.5 s stays as progress.
    producer.Tick(2.5f);
    EXPECT_EQ(produced, (std::vector<BigDouble>{BigDouble(5), BigDouble(5)}));
    EXPECT_EQ(inventory->GetStackableItem<BigDouble>("ore")->Amount(), BigDouble(10));
    EXPECT_FLOAT_EQ(producer.ProductionProgress().Value(), 0.5f);
}

}  // namespace
}  // namespace px::ships
