/*
 * Checks an inventory that sends additions through a pipeline of processors before they reach the
 * base collection. A processor receives a list of items it may change, replace or empty, and what
 * remains is added to the base under the tag of the original call. The tests register lambdas on
 * the pipeline, add through the outer inventory and compare with the events the base raised.
 * Removals bypass the pipeline, and Process() runs it without storing anything.
 */
#include "common/inventory/processing_inventory.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "core/random/engine_random.h"

namespace px::inventory {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Items = std::vector<InventoryItem>;

class ProcessingInventoryTest : public ::testing::Test {
protected:
    px::testing::EngineRandom engineRandom;
    // Listens to the base and not to the processing layer, so `added` holds what was stored after
    // processing.
    ProcessingInventoryTest() {
        additions = base->ObserveAdd().Subscribe([this](const InventoryChange& change) { added.push_back(change); });
    }

    std::shared_ptr<InventoryItemCollection> base = std::make_shared<InventoryItemCollection>();
    // Shared with the inventory below; tests register their processors through the inventory's own
    // accessor.
    std::shared_ptr<processing_pipelines::ProcessingPipeline<Items>> pipeline =
        std::make_shared<processing_pipelines::ProcessingPipeline<Items>>();
    ProcessingInventory inventory{base, pipeline};
    std::vector<InventoryChange> added;
    rx::Subscription additions;
};

TEST_F(ProcessingInventoryTest, WithoutProcessorsAddsExactlyWhatIsGiven) {
    inventory.Add<int32_t>("shards", 5, "target");
    EXPECT_THAT(added, ElementsAre(InventoryChange{StackableInventoryItem<int32_t>("shards", 5), "target"}));
}

TEST_F(ProcessingInventoryTest, AddsWhatTheProcessorsMakeOfEachItemAlone) {
    std::vector<size_t> seenSizes;
    auto doubling = inventory.ProcessingPipeline().AddProcessor([&](Items& items) {
        seenSizes.push_back(items.size());
        for (InventoryItem& item : items) {
            if (const auto* stack = item.AsStack<int32_t>()) {
                // The new stack is built in full before the assignment replaces the item that
                // `stack` points into.
                item = StackableInventoryItem<int32_t>(stack->Id(), stack->Amount() * 2);
            }
        }
    });
    const Items two{StackableInventoryItem<int32_t>("shards", 5), StackableInventoryItem<int32_t>("gems", 1)};
    inventory.Add(two, "chest");
    // Adding a list of two runs the processor twice with one item each, so a processor can't see
    // its neighbours in the list. The shards go from 5 to 10 and the gems from 1 to 2.
    EXPECT_THAT(seenSizes, ElementsAre(1u, 1u));
    EXPECT_EQ(base->GetStackableItem<int32_t>("shards")->Amount(), 10);
    EXPECT_EQ(added.back(), (InventoryChange{StackableInventoryItem<int32_t>("gems", 2), "chest"}));

    // Processing a list hands it over whole and adds nothing.
    EXPECT_THAT(inventory.Process(two),
                ElementsAre(StackableInventoryItem<int32_t>("shards", 10), StackableInventoryItem<int32_t>("gems", 2)));
    // Process() made one call with both items, and the event count below stays at the 2 from the
    // earlier Add.
    EXPECT_THAT(seenSizes.back(), 2u);
    EXPECT_EQ(added.size(), 2u);
    // The callback holds a reference to the local `seenSizes`, so it must not run after this test
    // body ends.
    doubling.Dispose();
}

TEST_F(ProcessingInventoryTest, AProcessorMayReplaceOrDropItems) {
    auto splitting = inventory.ProcessingPipeline().AddProcessor([](Items& items) {
        // front() needs a non-empty list, which holds because a single add hands over exactly one
        // item.
        if (items.front().Id() == "bundle") {
            items = {StackableInventoryItem<int32_t>("gems", 3), SimpleInventoryItem("badge")};
        } else if (items.front().Id() == "junk") {
            items.clear();
        }
    });
    inventory.Add<int32_t>("bundle", 1, "shop");
    inventory.Add<int32_t>("junk", 9);
    EXPECT_THAT(added, ElementsAre(InventoryChange{StackableInventoryItem<int32_t>("gems", 3), "shop"},
                                   InventoryChange{SimpleInventoryItem("badge"), "shop"}));
    // Emptying the list drops the addition altogether: no event above and no entry here, not even
    // a stack of 0.
    EXPECT_FALSE(base->Contains("junk"));

    // Removals are not processed.
    EXPECT_TRUE(inventory.TryRemove<int32_t>("gems", 3));
    // All 3 gems left the base as asked, and the emptied stack stays with amount 0.
    EXPECT_EQ(base->GetStackableItem<int32_t>("gems")->Amount(), 0);
    splitting.Dispose();
}

// The bundle becomes gems, then coins. While the gems are being delivered, the listener adds
// "echo" through the same inventory, so a second run of the pipeline starts inside the first.
TEST_F(ProcessingInventoryTest, AListenerAddingAgainDuringDeliveryIsSafe) {
    auto splitting = inventory.ProcessingPipeline().AddProcessor([](Items& items) {
        if (items.front().Id() == "bundle") {
            items = {StackableInventoryItem<int32_t>("gems", 1), StackableInventoryItem<int32_t>("coins", 1)};
        }
    });
    rx::Subscription echo = base->ObserveAdd().Subscribe([this](const InventoryChange& change) {
        // The id test also ends the recursion: the event for "echo" itself triggers no further
        // add.
        if (change.item.Id() == "gems") inventory.Add<int32_t>("echo", 1);
    });
    inventory.Add<int32_t>("bundle", 1);
    // Coins come after gems in the outer list, so their arrival shows that the nested add did not
    // disturb the items still waiting for delivery.
    EXPECT_EQ(base->GetStackableItem<int32_t>("coins"), StackableInventoryItem<int32_t>("coins", 1));
    EXPECT_EQ(base->GetStackableItem<int32_t>("echo"), StackableInventoryItem<int32_t>("echo", 1));

    auto failing = inventory.ProcessingPipeline().AddProcessor([](Items&) { throw std::runtime_error("broken"); });
    EXPECT_THROW(inventory.Add<int32_t>("bundle", 1), std::runtime_error);
    // Still 1 and not 2: the exception leaves Add before the second bundle's coins are stored.
    EXPECT_EQ(base->GetStackableItem<int32_t>("coins"), StackableInventoryItem<int32_t>("coins", 1));
    splitting.Dispose();
    failing.Dispose();
}

}  // namespace
}  // namespace px::inventory
