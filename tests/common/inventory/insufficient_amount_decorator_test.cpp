/*
 * Checks a layer over an inventory that reports a text when a removal cannot be paid. Removals go
 * through the decorator to the base collection; texts collects what the player would be told and
 * removed collects what the base actually gave up. Comparing the two lists separates a told
 * refusal, a silent refusal and a payment.
 */
#include "common/inventory/insufficient_amount_decorator.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"

namespace px::inventory {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InsufficientAmountDecoratorTest : public ::testing::Test {
protected:
    // The holdings of 4 shards, 3 gems and 6 cells are the numbers that the tests' shortages are
    // measured against.
    InsufficientAmountDecoratorTest() {
        base->Add<BigDouble>("shards", BigDouble(4));
        base->Add<int32_t>("hard-currency", 3);
        base->Add<int32_t>("energy-cells", 6);
        removals =
            base->ObserveRemove().Subscribe([this](const InventoryChange& change) { removed.push_back(change); });
    }

    static std::vector<InventoryItemPresentationConfig> Configs() {
        // One builder serves all entries. That works because a braced list is evaluated from left
        // to right, so each chain finishes before the next one changes the id and plural.
        InventoryItemPresentationConfig::Builder builder;
        return {builder.SetTypeId("shards").SetPlural("Shards").Build(),
                builder.SetTypeId("hard-currency").SetPlural("Gems").Build(),
                builder.SetTypeId("energy-cells").SetPlural("Energy Cells").Build(),
                builder.SetTypeId("key").SetPlural("Keys").Build()};
    }

    std::shared_ptr<InventoryItemCollection> base = std::make_shared<InventoryItemCollection>();
    std::vector<std::string> texts;
    // Declared after base and texts: the initializer uses base, and the callback writes to texts.
    // The {0} is filled with the plural from the presentation, giving "Not enough Gems".
    InventoryItemCollectionInsufficientAmountDecorator inventory{
        base, [this](const std::string& text) { texts.push_back(text); },
        std::make_shared<InventoryItemPresentationProvider>(Configs()), "Not enough {0}"};
    std::vector<InventoryChange> removed;
    // Declared last, so it is destroyed before the vector its callback writes to.
    rx::Subscription removals;
};

TEST_F(InsufficientAmountDecoratorTest, AShortageIsRefusedAndToldEveryTime) {
    EXPECT_FALSE(inventory.TryRemove<BigDouble>("shards", BigDouble(10)));
    EXPECT_FALSE(inventory.TryRemove<int32_t>("hard-currency", 5, "shop"));
    // A key has a presentation but is not held at all, which counts as a shortage like any other.
    EXPECT_FALSE(inventory.TryRemove(SimpleInventoryItem("key-1", "key")));
    // The same shortage again gives the same text again; repeats are not suppressed.
    EXPECT_FALSE(inventory.TryRemove<int32_t>("hard-currency", 5));
    EXPECT_THAT(texts, ElementsAre("Not enough Shards", "Not enough Gems", "Not enough Keys", "Not enough Gems"));
    EXPECT_EQ(inventory.GetStackableItem<BigDouble>("shards")->Amount(), BigDouble(4));
    EXPECT_THAT(removed, IsEmpty());
}

TEST_F(InsufficientAmountDecoratorTest, AnAffordableRemovalPassesDownSilently) {
    EXPECT_TRUE(inventory.TryRemove<BigDouble>("shards", BigDouble(3), "upgrade"));
    EXPECT_EQ(base->GetStackableItem<BigDouble>("shards")->Amount(), BigDouble(1));
    // The change carries the amount taken, 3, and not the 1 that is left, together with the
    // caller's "upgrade".
    EXPECT_THAT(removed,
                ElementsAre(InventoryChange{StackableInventoryItem<BigDouble>("shards", BigDouble(3)), "upgrade"}));
    EXPECT_THAT(texts, IsEmpty());
    // Removals made below the layer are never told.
    EXPECT_FALSE(base->TryRemove<int32_t>("hard-currency", 50));
    EXPECT_THAT(texts, IsEmpty());
}

TEST_F(InsufficientAmountDecoratorTest, ListsOfOneAreToldAndLongerListsAreTestedWhole) {
    const std::vector<InventoryItem> one{StackableInventoryItem<int32_t>("hard-currency", 9)};
    // A single entry behaves like a direct removal: 9 against 3 held is refused and told.
    EXPECT_FALSE(inventory.TryRemove(one));
    EXPECT_THAT(texts, ElementsAre("Not enough Gems"));

    const std::vector<InventoryItem> oneShort{StackableInventoryItem<int32_t>("hard-currency", 1),
                                              StackableInventoryItem<BigDouble>("shards", BigDouble(9))};
    // The gems are affordable but 9 shards against 4 are not, so neither is taken. With more than
    // one entry no text is given.
    EXPECT_FALSE(inventory.TryRemove(oneShort));
    // Two entries of one id that only together exceed what is held: refused whole, not paid in part.
    const std::vector<InventoryItem> together{StackableInventoryItem<int32_t>("energy-cells", 4),
                                              StackableInventoryItem<int32_t>("energy-cells", 4)};
    // 4 + 4 = 8 exceeds the 6 held, although each entry alone would pass.
    EXPECT_FALSE(inventory.TryRemove(together));
    // An empty list asks for nothing and succeeds without a change or a text.
    EXPECT_TRUE(inventory.TryRemove(std::span<const InventoryItem>()));
    EXPECT_THAT(texts, ElementsAre("Not enough Gems"));
    EXPECT_THAT(removed, IsEmpty());
    EXPECT_EQ(inventory.GetStackableItem<int32_t>("energy-cells")->Amount(), 6);
}

TEST_F(InsufficientAmountDecoratorTest, ATypeWithoutPresentationFailsWithoutText) {
    // The missing presentation surfaces as an exception instead of an ordinary refusal, so every
    // type that can run short needs a configuration.
    EXPECT_THROW(inventory.TryRemove<int32_t>("unknown", 1), std::out_of_range);
    EXPECT_THAT(texts, IsEmpty());
}

}  // namespace
}  // namespace px::inventory
