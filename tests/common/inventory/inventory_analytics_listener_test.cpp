/*
 * Drives a real inventory and checks which analytics texts come out at the far end. Changes go
 * from the collection to the listener, then through the composite service to a recording sink,
 * whose calls the tests compare. The fixture restores its stacks before it calls Initialize, so
 * the starting amounts are not reported as additions.
 */
#include "common/inventory/inventory_analytics_listener.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "sdk/analytics/composite_analytics_service.h"
#include "sdk/analytics/recording_analytics_service.h"

namespace px::inventory {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InventoryAnalyticsListenerTest : public ::testing::Test {
protected:
    InventoryAnalyticsListenerTest() {
        // "shards" is held but not among the observed ids, while "gold" is observed but not held,
        // so each covers a different reason for silence.
        const std::vector<InventoryItem> restored{StackableInventoryItem<int32_t>("hard-currency", 100),
                                                  StackableInventoryItem<float>("dust", 1.5f),
                                                  StackableInventoryItem<BigDouble>("soft-currency", BigDouble(5)),
                                                  StackableInventoryItem<int32_t>("shards", 0)};
        inventory = std::make_shared<InventoryItemCollection>(restored);
        listener = std::make_unique<InventoryItemCollectionAnalyticsListener>(
            inventory, composite, std::set<std::string, std::less<>>{"hard-currency", "dust", "soft-currency", "gold"});
        listener->Initialize();
    }

    // Members initialise in declaration order, and composite copies sink into its list, so sink
    // has to come first.
    std::shared_ptr<analytics::testing::RecordingAnalyticsService> sink =
        std::make_shared<analytics::testing::RecordingAnalyticsService>();
    // Through the name check, as installed.
    std::shared_ptr<analytics::CompositeAnalyticsService> composite =
        std::make_shared<analytics::CompositeAnalyticsService>(
            std::vector<std::shared_ptr<analytics::IAnalyticsService>>{sink});
    std::shared_ptr<InventoryItemCollection> inventory;
    std::unique_ptr<InventoryItemCollectionAnalyticsListener> listener;
};

TEST_F(InventoryAnalyticsListenerTest, ReportsEachRiseAndFallWithItsTag) {
    inventory->Add<int32_t>("hard-currency", 50, "X");
    inventory->TryRemove<int32_t>("hard-currency", 30, "Y");
    // With no tag given, the event still carries a source, as an empty string.
    inventory->Add<int32_t>("hard-currency", 7);
    inventory->Add<float>("dust", 0.5f, "craft");
    EXPECT_THAT(
        sink->calls,
        ElementsAre("hard_currency_added {amount=50, source=\"X\"}", "hard_currency_removed {amount=30, source=\"Y\"}",
                    "hard_currency_added {amount=7, source=\"\"}", "dust_added {amount=0.5, source=\"craft\"}"));
}

TEST_F(InventoryAnalyticsListenerTest, StaysSilentForNoChangeOtherIdsAndBigNumbers) {
    inventory->Add<int32_t>("hard-currency", 0, "X");
    // Only 100 are held, so the removal fails and there is no fall to report.
    EXPECT_FALSE(inventory->TryRemove<int32_t>("hard-currency", 1000, "Y"));
    inventory->Add<int32_t>("shards", 5);
    // This id is observed and held, so it is the BigDouble amount that keeps it silent.
    inventory->Add<BigDouble>("soft-currency", BigDouble(5));
    // "gold" had no stack when observing began.
    inventory->Add<int32_t>("gold", 5);
    EXPECT_THAT(sink->calls, IsEmpty());

    listener->Dispose();
    inventory->Add<int32_t>("hard-currency", 1);
    EXPECT_THAT(sink->calls, IsEmpty());
}

}  // namespace
}  // namespace px::inventory
