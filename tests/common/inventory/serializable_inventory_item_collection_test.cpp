/*
 * Checks a list of items parsed from four text cells, for unique items, int stacks, float stacks
 * and big-number stacks, and combined in that order. The same list can be written to and read from
 * a JSON object, which carries the unique items and int stacks, and it can be read from sheet
 * columns. Parsing is all or nothing: one bad entry throws. Ids written twice stay separate
 * entries in the list and add up when the list is put into an inventory.
 */
#include "common/inventory/serializable_inventory_item_collection.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/starting_inventory_config.h"
#include "common/sheets/sheet_error.h"
#include "common/sheets/table_item.h"

namespace px::inventory {
namespace {

// Entries are split at '|', and stack entries at ':' into id and amount. The first cell has no
// amounts, so "crest:gold" stays one id with its colon. Amounts may use exponents in the
// big-number cell: 1e3 becomes 1000.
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

    // An empty cell means no entries, whereas an empty entry between or after separators is an
    // error.
    const auto empty = SerializableInventoryItemCollection::Parse("", "", "", "");
    EXPECT_TRUE(empty.Items().empty());
    InventoryItemCollection inventory;
    // An empty price is affordable even for an inventory that holds nothing.
    EXPECT_TRUE(inventory.CanAfford(empty.Items()));
}

TEST(SerializableInventoryItemCollection, TheDictionaryFormHoldsTheUniqueItemsAndIntStacks) {
    EXPECT_TRUE(SerializableInventoryItemCollection::CreateEmpty().Items().empty());

    const auto list = SerializableInventoryItemCollection::Parse("key", "gems:3|gems:2", "dust:2.5", "shards:7");
    // The key already present shows that PopulateDictionary adds to the object and leaves other
    // keys alone.
    nlohmann::json dictionary = {{"kept", 1}};
    list.PopulateDictionary(dictionary);
    EXPECT_EQ(dictionary, nlohmann::json::parse(R"({"kept": 1, "simpleItems": [{"id": "key"}],
        "intItems": [{"id": "gems", "amount": 3}, {"id": "gems", "amount": 2}]})"));

    // Read back into a list whose float and big-number stacks stay.
    auto read = SerializableInventoryItemCollection::Parse("old", "old:1", "mist:1", "power:2");
    // Replaces the unique and int lists instead of appending to them, so "old" is gone from both.
    read.Parse(dictionary);
    EXPECT_EQ(std::vector(read.Items().begin(), read.Items().end()),
              (std::vector<InventoryItem>{SimpleInventoryItem("key"), StackableInventoryItem<int32_t>("gems", 3),
                                          StackableInventoryItem<int32_t>("gems", 2),
                                          StackableInventoryItem<float>("mist", 1),
                                          StackableInventoryItem<BigDouble>("power", BigDouble(2))}));

    // Amounts and ids are read from their text; an element that is no object keeps its place, empty.
    read.Parse(nlohmann::json::parse(R"({"simpleItems": "none",
        "intItems": [{"id": 12, "amount": "40"}, 5, {"id": "x", "amount": -1}]})"));
    // A value that is no array reads as an empty list and does not throw.
    EXPECT_TRUE(read.SimpleItems().empty());
    // The number 12 becomes the id "12", the text "40" the amount 40, the bare 5 an empty stack,
    // and the negative amount is kept.
    EXPECT_EQ(std::vector(read.IntItems().begin(), read.IntItems().end()),
              (std::vector<StackableInventoryItem<int32_t>>{{"12", 40}, {"", 0}, {"x", -1}}));

    // Inside an object the rules are stricter: a stack or unique item without an id throws, and so
    // does an int amount with a fraction.
    for (const char* bad : {R"({"intItems": [{"amount": 1}]})", R"({"intItems": [{"id": "x", "amount": 2.5}]})",
                            R"({"simpleItems": [{"name": "x"}]})"}) {
        EXPECT_THROW(read.Parse(nlohmann::json::parse(bad)), std::invalid_argument) << bad;
    }
    EXPECT_EQ(read.IntItems().size(), 3u) << "a failed read changes nothing";
}

TEST(SerializableInventoryItemCollection, StartingItemsReachAnInventoryThroughTheirSlots) {
    StartingInventoryConfigReactiveAsset starting;
    starting.SetValue(
        {.startingInventory = SerializableInventoryItemCollection::Parse("hat", "gems:3", "", "shards:5")});
    InventoryItemCollectionReactiveAsset player;
    player.SetValue(std::make_shared<InventoryItemCollection>());
    std::vector<std::string> added;
    // Subscribed before the items are added, so the order of arrival is recorded from the first
    // one.
    rx::Subscription watch = player.Value()->ObserveAdd().Subscribe(
        [&](const InventoryChange& change) { added.push_back(change.item.Id()); });
    player.Value()->Add(starting.Value().startingInventory.Items());
    // Unique items come first, then int stacks, then big numbers; the empty float cell adds
    // nothing.
    EXPECT_EQ(added, (std::vector<std::string>{"hat", "gems", "shards"}));
}

TEST(SerializableInventoryItemCollection, AnIdWrittenTwiceAddsUpInAnInventory) {
    // The second form passes its own separators: '=' between id and amount, ';' between entries.
    // Both lists keep two entries, and the inventory makes 2 + 3 = 5 of them.
    for (const auto& list : {SerializableInventoryItemCollection::Parse("", "gems:2|gems:3", "", ""),
                             SerializableInventoryItemCollection::Parse("", "gems=2;gems=3", "", "", '=', ';')}) {
        EXPECT_EQ(list.Items().size(), 2u);
        InventoryItemCollection inventory;
        inventory.Add(list.Items());
        EXPECT_EQ(inventory.GetStackableItem<int32_t>("gems")->Amount(), 5);
    }
}

TEST(SerializableInventoryItemCollection, OneBadEntryFailsTheWholeList) {
    // An empty `message` means that just the exception type is checked, as for the unreadable
    // numbers below.
    struct Case {
        std::string ints, floats, bigNumbers, message;
    };
    // The message ends with the offending entry. In "gems:1|" that is the empty text after the
    // last separator, so nothing follows the colon; in "gems" it is the entry without an amount.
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
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.ints << c.floats << c.bigNumbers << " was accepted";
        } catch (const std::invalid_argument& error) {
            if (!c.message.empty()) EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(SerializableInventoryItemCollection, IsReadFromTheItemListColumnsOfASheet) {
    // Each list type has its own column, named by a suffix after the shared name. Columns left
    // out, here those for floats and big numbers, count as empty cells.
    sheets::ColumnMap columns;
    columns.TryAdd("reward.int", {"hard-currency:50|hero-xp:10", "gems:x"});
    columns.TryAdd("reward.string", {"", "hat"});
    const sheets::TableItem item(columns, {.file = "levels.csv"});
    // "Reward" finds the "reward" columns, so case is ignored. Get() reads the first row, so the
    // bad amount in the second does not matter here.
    EXPECT_EQ(item.Get<SerializableInventoryItemCollection>("Reward"),
              SerializableInventoryItemCollection::Parse("", "hard-currency:50|hero-xp:10", "", ""));
    try {
        (void)item.GetCollection<SerializableInventoryItemCollection>("reward");
        FAIL() << "a bad amount was accepted";
    } catch (const sheets::SheetError& error) {
        EXPECT_EQ(error.File(), "levels.csv");
        // The bad cell is the second value in its column; counted from 1 with a header row ahead
        // of the values, that is row 3.
        EXPECT_EQ(error.Row(), 3);
        // The error names the column as it was asked for, without the type suffix.
        EXPECT_EQ(error.Column(), "reward");
    }
}

}  // namespace
}  // namespace px::inventory
