/*
 * Tests the saved form of the inventory in both directions. A record is encoded and decoded, then
 * turned into the list of items that a new inventory starts from. From Initialize on, a controller
 * writes later inventory changes back into the shared record and announces them, until it is
 * disposed. Int and BigDouble stacks are mirrored with their amounts, unique items by id, and a
 * separate flag remembers what was ever owned.
 */
#include "common/inventory/inventory_save_data.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"

namespace px::inventory {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// The record as an older build wrote it, before the owned-ever flags.
struct ThreeMemberInventorySaveData {
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::optional<SaveableBigDouble>> bigNumbers;
    std::vector<std::string> ids;
    // No entry here stands for hasOwnedItem, so decoding finds nothing to fill that member with
    // and it has to come out empty.
    static constexpr auto Members() {
        return std::tuple{saving::Member("IntStackableItemAmounts", &ThreeMemberInventorySaveData::ints),
                          saving::Member("BigNumberStackableItemAmounts", &ThreeMemberInventorySaveData::bigNumbers),
                          saving::Member("SimpleInventoryItemIds", &ThreeMemberInventorySaveData::ids)};
    }
};

TEST(InventorySaveData, RoundTripsAndReadsOlderRecordsWithEmptyMembers) {
    InventorySaveData record;
    record.intStackableItemAmounts = {{"hard-currency", 50}};
    record.bigNumberStackableItemAmounts = {{"shards", ToSaveableBigNumber(BigDouble(2.5e40))}};
    record.simpleInventoryItemIds = {"badge", "crest"};
    record.hasOwnedItem = {{"hard-currency", true}};
    EXPECT_EQ(saving::Decode<InventorySaveData>(saving::Encode(record)), record);

    // Encodes one struct and decodes it as the other, which is what loading an older save amounts
    // to.
    const ThreeMemberInventorySaveData older{{{"hard-currency", 7}}, {}, {"badge"}};
    const auto read = saving::Decode<InventorySaveData>(saving::Encode(older));
    EXPECT_THAT(read.intStackableItemAmounts, ElementsAre(Pair("hard-currency", 7)));
    EXPECT_THAT(read.simpleInventoryItemIds, ElementsAre("badge"));
    EXPECT_THAT(read.hasOwnedItem, IsEmpty());
}

TEST(RestorePlayerInventoryItems, ListsTheGameStacksInOrderThenUniqueItems) {
    InventorySaveData record;
    // "retired-counter" is in the record but not among the stacks the game lists, so restoring has
    // to drop it.
    record.intStackableItemAmounts = {{"hard-currency", 12}, {"hero-shard-ada", 3}, {"retired-counter", 9}};
    // A null saved amount is allowed and restores as a zero stack.
    record.bigNumberStackableItemAmounts = {{"energy", ToSaveableBigNumber(BigDouble(1e30))}, {"shards", std::nullopt}};
    record.simpleInventoryItemIds = {"badge"};
    const std::vector<std::string> heroes{"ada", "bo"};
    const std::vector<InventoryItem> items = RestorePlayerInventoryItems(record, heroes);

    // The sum is 49 and follows the order of the groups, so the indexes below can be read off it:
    // the group of 22 fills 8 to 29, the two heroes 30 and 31, the group of 16 fills 32 to 47, and
    // the unique item is last at 48. A stack added to one group shifts every index after it.
    ASSERT_EQ(items.size(), 1u + 3 + 3 + 1 + 22 + 2 + 16 + 1);
    EXPECT_EQ(items[0], InventoryItem(StackableInventoryItem<int32_t>("hard-currency", 12)));
    // Stacks without a saved amount are still listed, at zero.
    EXPECT_EQ(items[2], InventoryItem(StackableInventoryItem<BigDouble>("shards", BigDouble())));
    EXPECT_EQ(items[4].Id(), "researchers");
    EXPECT_EQ(items[7], InventoryItem(StackableInventoryItem<BigDouble>("energy", BigDouble(1e30))));
    EXPECT_EQ(items[8].Id(), "singularity");
    EXPECT_EQ(items[29].Id(), "rocket-xp");
    EXPECT_EQ(items[30], InventoryItem(StackableInventoryItem<int32_t>("hero-shard-ada", 3)));
    EXPECT_EQ(items[31].Id(), "hero-shard-bo");
    EXPECT_EQ(items[32].Id(), "equipment-crafting-item-0");
    EXPECT_EQ(items[47].Id(), "equipment-crafting-item-15");
    EXPECT_EQ(items[48], InventoryItem(SimpleInventoryItem("badge")));
    for (const InventoryItem& item : items) EXPECT_NE(item.Id(), "retired-counter");
    // The restored list builds an inventory without a clash.
    EXPECT_NO_THROW(InventoryItemCollection{items});
}

class InventorySaveDataControllerTest : public ::testing::Test {
protected:
    // Subscribes before Initialize and leaves that call to the test, so that changes announced
    // during initialisation are counted too.
    void Start(const std::vector<InventoryItem>& restored) {
        inventory = std::make_shared<InventoryItemCollection>(restored);
        controller = std::make_unique<InventorySaveDataController>(record, inventory);
        changes = controller->OnSaveDataChangedAsObservable().Subscribe([this] { ++changeEvents; });
    }

    // The record exists before Start, so a test can fill it first; the controller then shares and
    // changes this same object.
    std::shared_ptr<InventorySaveData> record = std::make_shared<InventorySaveData>();
    std::shared_ptr<InventoryItemCollection> inventory;
    std::unique_ptr<InventorySaveDataController> controller;
    int changeEvents = 0;
    rx::Subscription changes;
};

TEST_F(InventorySaveDataControllerTest, MirrorsEveryStackFromInitialiseOn) {
    record->simpleInventoryItemIds = {"badge"};
    Start({StackableInventoryItem<int32_t>("hard-currency", 0), StackableInventoryItem<int32_t>("singularity", 4),
           StackableInventoryItem<BigDouble>("shards", BigDouble(0)), StackableInventoryItem<float>("dust", 3.0f),
           SimpleInventoryItem("badge")});
    controller->Initialize();
    // Zero stacks are written out as well, so the record has an entry for each int and BigDouble
    // stack from the start.
    EXPECT_THAT(record->intStackableItemAmounts, ElementsAre(Pair("hard-currency", 0), Pair("singularity", 4)));
    EXPECT_THAT(record->bigNumberStackableItemAmounts, ElementsAre(Pair("shards", ToSaveableBigNumber(BigDouble(0)))));
    // Only "singularity" gets a flag: the other int and BigDouble stacks are at zero, float stacks
    // are not mirrored, and "badge" was already listed in the record.
    EXPECT_THAT(record->hasOwnedItem, ElementsAre(Pair("singularity", true)));
    EXPECT_THAT(record->simpleInventoryItemIds, ElementsAre("badge"));

    // Drops the events raised by Initialize, so the count at the end covers just the changes
    // below.
    changeEvents = 0;
    inventory->Add<BigDouble>("shards", BigDouble(80), "target");
    EXPECT_TRUE(inventory->TryRemove<BigDouble>("shards", BigDouble(80)));
    EXPECT_EQ(record->bigNumberStackableItemAmounts["shards"], ToSaveableBigNumber(BigDouble(0)));
    // The amount went 0, 80, 0, yet the flag stays true: it records that the item was once owned,
    // not that it is held now.
    EXPECT_TRUE(record->hasOwnedItem["shards"]);
    // A stack of a new id is mirrored from its first addition; float stacks never are.
    inventory->Add<int32_t>("hero-shard-new", 2);
    inventory->Add<int32_t>("hero-shard-new", 1);
    inventory->Add<float>("dust", 1.0f);
    EXPECT_EQ(record->intStackableItemAmounts["hero-shard-new"], 3);
    EXPECT_FALSE(record->intStackableItemAmounts.contains("dust"));
    // Four mirrored changes were made: two on "shards" and two on "hero-shard-new". The dust
    // addition is not relied on, and the lower bound permits more than one event per change.
    EXPECT_GE(changeEvents, 4);
}

TEST_F(InventorySaveDataControllerTest, KeepsUniqueItemsOnceEach) {
    record->simpleInventoryItemIds = {"badge"};
    // "starter-pin" came with a first session's starting items, before initialisation.
    Start({SimpleInventoryItem("badge"), SimpleInventoryItem("starter-pin")});
    controller->Initialize();
    // "badge" was in both the record and the inventory and must not be listed twice; only the
    // missing id is appended.
    EXPECT_THAT(record->simpleInventoryItemIds, ElementsAre("badge", "starter-pin"));

    inventory->Add(SimpleInventoryItem("crest"));
    EXPECT_TRUE(inventory->TryRemove(SimpleInventoryItem("badge")));
    // Removing "badge" erases its id, and the others keep the order in which they arrived.
    EXPECT_THAT(record->simpleInventoryItemIds, ElementsAre("starter-pin", "crest"));
    EXPECT_TRUE(record->hasOwnedItem["crest"]);
    EXPECT_TRUE(record->hasOwnedItem["starter-pin"]);
}

TEST_F(InventorySaveDataControllerTest, StopsMirroringOnDispose) {
    Start({StackableInventoryItem<int32_t>("hard-currency", 1)});
    controller->Initialize();
    // The single event comes from Initialize, since nothing else has changed yet.
    EXPECT_EQ(changeEvents, 1);
    controller->Dispose();
    inventory->Add<int32_t>("hard-currency", 5);
    // Covers a new id as well as a known one: after Dispose, neither an existing stack nor one
    // created later may reach the record.
    inventory->Add<int32_t>("gold", 5);
    EXPECT_EQ(record->intStackableItemAmounts["hard-currency"], 1);
    EXPECT_FALSE(record->intStackableItemAmounts.contains("gold"));
    EXPECT_EQ(changeEvents, 1);
}

}  // namespace
}  // namespace px::inventory
