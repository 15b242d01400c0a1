#include "common/inventory/serializable_inventory_item_collection.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/starting_inventory_config.h"
#include "common/sheets/sheet_error.h"
#include "common/sheets/table_item.h"

namespace px::inventory {
namespace {

TEST(SerializableInventoryItemCollection, ReadsTheFourCellsInTheirOrder) {
    const auto list = SerializableInventoryItemCollection::Parse("key|crest:gold", "hard-currency:50|hero-xp:10",
                                                                 "dust:2.5", "shards:1e3");
    EXPECT_EQ(std::vector(list.Items().begin(), list.Items().end()),
              (std::vector<InventoryItem>{
                  SimpleInventoryItem("key"),
                  SimpleInventoryItem("crest:gold"),
                  StackableInventoryItem<int32_t>("hard-currency", 50),
                  StackableInventoryItem<int32_t>("hero-xp", 10),
                  StackableInventoryItem<float>("dust", 2.5f),
                  StackableInventoryItem<BigDouble>("shards", BigDouble(1000)),
              }));
    EXPECT_EQ(list.IntItems().size(), 2u);

    const auto empty = SerializableInventoryItemCollection::Parse("", "", "", "");
    EXPECT_TRUE(empty.Items().empty());
    InventoryItemCollection inventory;
    EXPECT_TRUE(inventory.CanAfford(empty.Items()));
}

TEST(SerializableInventoryItemCollection, StartingItemsReachAnInventoryThroughTheirSlots) {
    StartingInventoryConfigReactiveAsset starting;
    starting.SetValue(
        {.startingInventory = SerializableInventoryItemCollection::Parse("hat", "gems:3", "", "shards:5")});
    InventoryItemCollectionReactiveAsset player;
    player.SetValue(std::make_shared<InventoryItemCollection>());
    std::vector<std::string> added;
    rx::Subscription watch = player.Value()->ObserveAdd().Subscribe(
        [&](const InventoryChange& change) { added.push_back(change.item.Id()); });
    player.Value()->Add(starting.Value().startingInventory.Items());
    EXPECT_EQ(added, (std::vector<std::string>{"hat", "gems", "shards"}));
}

TEST(SerializableInventoryItemCollection, AnIdWrittenTwiceAddsUpInAnInventory) {
    for (const auto& list : {SerializableInventoryItemCollection::Parse("", "gems:2|gems:3", "", ""),
                             SerializableInventoryItemCollection::Parse("", "gems=2;gems=3", "", "", '=', ';')}) {
        EXPECT_EQ(list.Items().size(), 2u);
        InventoryItemCollection inventory;
        inventory.Add(list.Items());
        EXPECT_EQ(inventory.GetStackableItem<int32_t>("gems")->Amount(), 5);
    }
}

TEST(SerializableInventoryItemCollection, OneBadEntryFailsTheWholeList) {
    struct Case {
        std::string ints, floats, bigNumbers, message;
    };
    const std::vector<Case> cases = {
        {"gems:1|", "", "", "Invalid data format: "},
        {"gems:1||gems:2", "", "", "Invalid data format: "},
        {"gems", "", "", "Invalid data format: gems"},
        {"", "dust:2,5x", "", ""},
        {"", "", "shards:much", ""},
    };
    for (const Case& c : cases) {
        try {
            (void)SerializableInventoryItemCollection::Parse("", c.ints, c.floats, c.bigNumbers);
            ADD_FAILURE() << c.ints << c.floats << c.bigNumbers << " was accepted";
        } catch (const std::invalid_argument& error) {
            if (!c.message.empty()) EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(SerializableInventoryItemCollection, IsReadFromTheItemListColumnsOfASheet) {
    sheets::ColumnMap columns;
    columns.TryAdd("reward.int", {"hard-currency:50|hero-xp:10", "gems:x"});
    columns.TryAdd("reward.string", {"", "hat"});
    const sheets::TableItem item(columns, {.file = "levels.csv"});
    EXPECT_EQ(item.Get<SerializableInventoryItemCollection>("Reward"),
              SerializableInventoryItemCollection::Parse("", "hard-currency:50|hero-xp:10", "", ""));
    try {
        (void)item.GetCollection<SerializableInventoryItemCollection>("reward");
        FAIL() << "a bad amount was accepted";
    } catch (const sheets::SheetError& error) {
        EXPECT_EQ(error.File(), "levels.csv");
        EXPECT_EQ(error.Row(), 3);
        EXPECT_EQ(error.Column(), "reward");
    }
}

}  // namespace
}  // namespace px::inventory
