/*
 * Tests how items are parsed from text, identified by type id, created from saved amounts and
 * summed over lists. Parsing splits the text at a separator into an id and an amount, and the
 * amount type decides which number formats are accepted. The list helpers work on mixed items and
 * tell stacks apart by amount type as well as by id.
 */
#include "common/inventory/inventory_item.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection_extensions.h"

namespace px::inventory {
namespace {

TEST(StackableInventoryItem, ParsesAnIdAndAnAmountTheSameEverywhere) {
    EXPECT_EQ(StackableInventoryItem<int32_t>::Parse("shards:10"), StackableInventoryItem<int32_t>("shards", 10));
    // An empty id is accepted, although an empty amount is refused.
    EXPECT_EQ(StackableInventoryItem<int32_t>::Parse(":5"), StackableInventoryItem<int32_t>("", 5));
    // Spaces around the amount are ignored, but those in the id are kept as part of it.
    EXPECT_EQ(StackableInventoryItem<int32_t>::Parse(" gems : 7 "), StackableInventoryItem<int32_t>(" gems ", 7));
    EXPECT_EQ(StackableInventoryItem<int32_t>::Parse("gems=3", '='), StackableInventoryItem<int32_t>("gems", 3));
    EXPECT_EQ(StackableInventoryItem<float>::Parse("dust:2.5"), StackableInventoryItem<float>("dust", 2.5f));
    // Exponents are read for float and BigDouble amounts, while the same form is an error for an
    // int.
    EXPECT_EQ(StackableInventoryItem<float>::Parse("dust: 1e3"), StackableInventoryItem<float>("dust", 1000.0f));
    EXPECT_EQ(StackableInventoryItem<BigDouble>::Parse("shards:1e3"),
              StackableInventoryItem<BigDouble>("shards", BigDouble(1000)));
}

TEST(StackableInventoryItem, RefusesMalformedTexts) {
    // Catches the exception by hand because the message, which quotes the whole input, is checked
    // along with the type.
    try {
        (void)StackableInventoryItem<int32_t>::Parse("a:b:c");
        FAIL() << "two separators were accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid data format: a:b:c");
    }
    EXPECT_THROW((void)StackableInventoryItem<int32_t>::Parse("shards"), std::invalid_argument);
    EXPECT_THROW((void)StackableInventoryItem<int32_t>::Parse("shards:"), std::invalid_argument);
    EXPECT_THROW((void)StackableInventoryItem<int32_t>::Parse("shards:1e3"), std::invalid_argument);
    EXPECT_THROW((void)StackableInventoryItem<int32_t>::Parse("shards:2.5"), std::invalid_argument);
    // The text is a well-formed number that does not fit int32_t, so the error is out_of_range and
    // not invalid_argument.
    EXPECT_THROW((void)StackableInventoryItem<int32_t>::Parse("shards:99999999999"), std::out_of_range);
    EXPECT_THROW((void)StackableInventoryItem<float>::Parse("dust:two"), std::invalid_argument);
    EXPECT_THROW((void)StackableInventoryItem<BigDouble>::Parse("shards:lots"), std::invalid_argument);
}

TEST(InventoryItem, TypeIdsAndCreationFromSavedAmounts) {
    // Without a type id of its own, an item uses its id.
    EXPECT_EQ(InventoryItem(SimpleInventoryItem("hat")).TypeId(), "hat");
    EXPECT_EQ(InventoryItem(SimpleInventoryItem("hat-2", "hat")).TypeId(), "hat");
    EXPECT_EQ(InventoryItem(StackableInventoryItem<float>("dust", 1)).TypeId(), "dust");

    const std::map<std::string, BigDouble> saved = {{"shards", BigDouble(42)}};
    EXPECT_EQ(CreateStackableItem<BigDouble>("shards", saved), StackableInventoryItem<BigDouble>("shards", 42));
    // An id missing from the saved amounts gives a zero stack instead of an error.
    EXPECT_EQ(CreateStackableItem<BigDouble>("energy", saved), StackableInventoryItem<BigDouble>("energy", 0));
}

TEST(InventoryItemCollectionExtensions, TellEmptyListsAndAddUpAmounts) {
    const std::vector<InventoryItem> zeros = {StackableInventoryItem<int32_t>("a", 0),
                                              StackableInventoryItem<float>("b", 0),
                                              StackableInventoryItem<BigDouble>("c", 0)};
    // Emptiness goes by content, not by length: a list of nothing but zero stacks counts as empty.
    EXPECT_TRUE(IsEmpty(zeros));
    EXPECT_TRUE(IsEmpty({}));
    for (const InventoryItem& something :
         std::vector<InventoryItem>{StackableInventoryItem<float>("b", 0.5f), StackableInventoryItem<BigDouble>("c", 1),
                                    SimpleInventoryItem("hat")}) {
        // Each pass starts from a fresh copy of the zeros, so the one appended item alone has to
        // make the list non-empty.
        std::vector<InventoryItem> items = zeros;
        items.push_back(something);
        EXPECT_FALSE(IsEmpty(items)) << something.Id();
    }

    const std::vector<InventoryItem> rewards = {
        StackableInventoryItem<int32_t>("gems", 2), StackableInventoryItem<float>("gems", 9),
        StackableInventoryItem<int32_t>("gems", 3), StackableInventoryItem<int32_t>("hats", 5)};
    // 2 + 3 = 5: the float stack of 9 shares the id but not the amount type, and "hats" has
    // another id.
    EXPECT_EQ(GetTotalAmount<int32_t>(rewards, "gems"), 5);
    EXPECT_EQ(GetTotalAmount<BigDouble>(rewards, "gems"), BigDouble(0));
}

}  // namespace
}  // namespace px::inventory
