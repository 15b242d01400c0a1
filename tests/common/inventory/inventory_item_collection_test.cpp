/*
 * Exercises the item collection and the layer that wraps it: typed stacks, unique items,
 * all-or-nothing lists, events and presence flags. Stacks are keyed by id and amount type
 * together, and a stack stays present once it reaches zero, whereas a removed unique item is gone.
 * Additions and removals pass through add and remove events that the fixture records, and amounts
 * are also observable as properties. The later tests change the inventory from inside its own
 * events and check that wrapped calls still pass through the outer layer.
 */
#include "common/inventory/inventory_item_collection.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection_layer.h"

namespace px::inventory {
namespace {

using Ints = StackableInventoryItem<int32_t>;
using Floats = StackableInventoryItem<float>;
using Bigs = StackableInventoryItem<BigDouble>;

class InventoryTest : public testing::Test {
protected:
    InventoryItemCollection inventory;
    std::vector<InventoryChange> added;
    std::vector<InventoryChange> removed;
    // The watches are declared after the inventory and the vectors because their initialisers use
    // the inventory and their handlers write to the vectors. Destruction runs in reverse, so the
    // watches go first.
    rx::Subscription addWatch = inventory.ObserveAdd().Subscribe([this](const auto& c) { added.push_back(c); });
    rx::Subscription removeWatch = inventory.ObserveRemove().Subscribe([this](const auto& c) { removed.push_back(c); });
};

TEST_F(InventoryTest, AddsToStacksAndPublishesTheAddedAmounts) {
    std::vector<int32_t> amounts;
    rx::Subscription watch =
        inventory.GetStackableItemAmount<int32_t>("hard-currency").Subscribe([&](int32_t a) { amounts.push_back(a); });
    inventory.Add(Ints("hard-currency", 5), "level");
    inventory.Add<int32_t>("hard-currency", 3);
    // The leading 0 is delivered on subscribing, before the first addition. The amounts are
    // running totals (0, 5, 8), while the add events carry only the increments 5 and 3.
    EXPECT_EQ(amounts, (std::vector<int32_t>{0, 5, 8}));
    EXPECT_EQ(added,
              (std::vector<InventoryChange>{{Ints("hard-currency", 5), "level"}, {Ints("hard-currency", 3), ""}}));
    EXPECT_EQ(inventory.GetStackableItem<int32_t>("hard-currency"), Ints("hard-currency", 8));

    // A negative addition is applied as it stands, with no floor at zero: 8 - 10 = -2.
    inventory.Add<int32_t>("hard-currency", -10);
    EXPECT_EQ(inventory.GetStackableItem<int32_t>("hard-currency")->Amount(), -2);
    // The check compares held with asked: -2 covers -4, so the removal succeeds and leaves -2 + 4
    // = 2.
    EXPECT_TRUE(inventory.TryRemove<int32_t>("hard-currency", -4));
    EXPECT_EQ(amounts.back(), 2);
}

TEST_F(InventoryTest, IntStacksStopAtTheLargestInt) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    // max - 1 plus 5 would overflow, so the stack stays at max instead of wrapping to a negative
    // amount.
    inventory.Add<int32_t>("hard-currency", max - 1);
    inventory.Add<int32_t>("hard-currency", 5);
    EXPECT_EQ(inventory.GetStackableItemAmount<int32_t>("hard-currency").Value(), max);
    inventory.Add(std::vector<InventoryItem>{Ints("hero-xp", max), Ints("hero-xp", max)});
    EXPECT_EQ(inventory.GetStackableItemAmount<int32_t>("hero-xp").Value(), max) << "a list's repeats summed";
}

TEST_F(InventoryTest, RemovesOnlyWhatIsHeld) {
    inventory.Add<int32_t>("hard-currency", 8);
    EXPECT_FALSE(inventory.TryRemove<int32_t>("hard-currency", 9));
    EXPECT_FALSE(inventory.TryRemove<float>("hard-currency", 1)) << "each amount type has its own stacks";
    EXPECT_FALSE(inventory.TryRemove<int32_t>("gems", 1));
    EXPECT_TRUE(removed.empty());
    EXPECT_FALSE(inventory.Contains("gems"));

    EXPECT_TRUE(inventory.TryRemove<int32_t>("hard-currency", 8, "shop"));
    EXPECT_EQ(removed, (std::vector<InventoryChange>{{Ints("hard-currency", 8), "shop"}}));
    // Spending the last unit leaves a stack of zero, so Contains stays true and GetItem still
    // finds it.
    EXPECT_TRUE(inventory.Contains("hard-currency"));
    EXPECT_EQ(inventory.GetItem("hard-currency"), InventoryItem(Ints("hard-currency", 0)));
}

TEST_F(InventoryTest, PresenceFlagsAlwaysEqualContains) {
    const auto& hat = inventory.ContainsAsReactiveProperty("hat");
    const auto& shards = inventory.ContainsAsReactiveProperty("shards");
    // Repeated requests return the same property object, which lets the references taken above
    // follow later changes.
    EXPECT_EQ(&hat, &inventory.ContainsAsReactiveProperty("hat"));
    EXPECT_FALSE(hat.Value());

    // Starts false so that a true value proves both that the handler ran and that the item was
    // still held while the removal event was published.
    bool heldDuringRemoval = false;
    rx::Subscription watch = inventory.ObserveRemove().Subscribe(
        [&](const InventoryChange&) { heldDuringRemoval = inventory.Contains("hat"); });
    inventory.Add(SimpleInventoryItem("hat"));
    EXPECT_TRUE(hat.Value());
    // The id alone must be unique; a different type id does not make this a second item. The
    // refused call publishes nothing, so added keeps its single entry.
    EXPECT_THROW(inventory.Add(SimpleInventoryItem("hat", "other")), std::invalid_argument);
    EXPECT_EQ(added.size(), 1u);
    // Removal matches by id and disregards the type id passed in. The event carries the stored
    // item, not the argument.
    EXPECT_TRUE(inventory.TryRemove(SimpleInventoryItem("hat", "ignored")));
    EXPECT_TRUE(heldDuringRemoval);
    EXPECT_EQ(removed.back(), (InventoryChange{SimpleInventoryItem("hat"), ""}));
    EXPECT_FALSE(hat.Value());
    EXPECT_FALSE(inventory.TryRemove(SimpleInventoryItem("hat")));

    // Asking for an amount makes a zero stack, without an event; the id is then present.
    (void)inventory.GetStackableItemAmount<BigDouble>("shards");
    EXPECT_TRUE(shards.Value());
    EXPECT_TRUE(inventory.Contains("shards"));
    EXPECT_EQ(inventory.Items(), (std::vector<InventoryItem>{Bigs("shards", 0)}));
    EXPECT_EQ(added.size(), 1u);
}

TEST_F(InventoryTest, ClearEmptiesStacksWithEventsAndUniqueItemsWithout) {
    inventory.Add<BigDouble>("shards", BigDouble(100));
    inventory.Add(SimpleInventoryItem("hat"));
    const auto& hat = inventory.ContainsAsReactiveProperty("hat");
    inventory.Clear();
    // One removal event carries the full 100 of the stack. The stack remains at zero, while the
    // hat leaves without an event and its flag still turns false.
    EXPECT_EQ(removed, (std::vector<InventoryChange>{{Bigs("shards", 100), ""}}));
    EXPECT_EQ(inventory.Items(), (std::vector<InventoryItem>{Bigs("shards", 0)}));
    EXPECT_FALSE(hat.Value());
}

TEST_F(InventoryTest, ListsAreRemovedWhollyOrNotAtAll) {
    inventory.Add<int32_t>("gems", 8);
    inventory.Add<BigDouble>("shards", BigDouble(50));
    inventory.Add(SimpleInventoryItem("key"));

    // The gems alone would be affordable, but 51 shards exceed the 50 held, so neither entry may
    // be taken.
    const std::vector<InventoryItem> tooMuch = {Ints("gems", 2), Bigs("shards", 51)};
    EXPECT_FALSE(inventory.TryRemove(tooMuch));
    // The same id twice: each entry alone is affordable, together they are not.
    const std::vector<InventoryItem> twice = {Ints("gems", 5), Bigs("shards", 1), Ints("gems", 5)};
    EXPECT_FALSE(inventory.CanAfford(twice));
    EXPECT_FALSE(inventory.TryRemove(twice));
    const std::vector<InventoryItem> keyTwice = {SimpleInventoryItem("key"), SimpleInventoryItem("key")};
    EXPECT_FALSE(inventory.TryRemove(keyTwice));
    // The two entries must not be summed in a wrapping int32_t: the total would turn negative and
    // seem covered by the 8 gems held.
    const std::vector<InventoryItem> overflowing = {Ints("gems", std::numeric_limits<int32_t>::max()), Ints("gems", 2)};
    EXPECT_FALSE(inventory.TryRemove(overflowing));
    EXPECT_FALSE(inventory.TryRemove(std::vector<InventoryItem>{Ints("gems", 9)}));
    EXPECT_TRUE(removed.empty());

    EXPECT_TRUE(inventory.TryRemove(std::vector<InventoryItem>{}));
    // The entries for gems add up to exactly the 8 held, so this is the largest affordable
    // request.
    const std::vector<InventoryItem> affordable = {Ints("gems", 4), SimpleInventoryItem("key"), Ints("gems", 4)};
    EXPECT_TRUE(inventory.CanAfford(affordable));
    EXPECT_TRUE(inventory.TryRemove(affordable, "craft"));
    // One event comes out per list entry; the two gems entries are not merged.
    EXPECT_EQ(removed.size(), 3u);
    EXPECT_EQ(inventory.GetStackableItem<int32_t>("gems")->Amount(), 0);
    EXPECT_FALSE(inventory.Contains("key"));
}

TEST_F(InventoryTest, CountsAndListsItsItemsByKind) {
    inventory.Add(SimpleInventoryItem("hat"));
    inventory.Add<BigDouble>("shards", BigDouble(1000));
    inventory.Add<int32_t>("gems", 3);
    inventory.Add<float>("dust", 2.5f);
    // The 1000 shards do not enter the count by their amount, or the result could not be this
    // small.
    EXPECT_EQ(inventory.Count(), 6);
    // The order goes by kind (float stacks, int stacks, BigDouble stacks, then unique items), not
    // by the order of addition.
    EXPECT_EQ(inventory.Items(), (std::vector<InventoryItem>{Floats("dust", 2.5f), Ints("gems", 3),
                                                             Bigs("shards", 1000), SimpleInventoryItem("hat")}));
    EXPECT_EQ(inventory.GetItem("shards"), InventoryItem(Bigs("shards", 1000)));
    EXPECT_EQ(inventory.GetItem<SimpleInventoryItem>("hat"), SimpleInventoryItem("hat"));
    EXPECT_EQ(inventory.GetItem<SimpleInventoryItem>("cap"), std::nullopt);
    // An unknown id gives nullopt, but an id held as another kind of item throws.
    EXPECT_THROW((void)inventory.GetItem<SimpleInventoryItem>("gems"), std::invalid_argument);

    inventory.Add<int32_t>("more-gems", std::numeric_limits<int32_t>::max());
    // The count throws when the total passes the int range, unlike a stack, which stops at the
    // maximum.
    EXPECT_THROW((void)inventory.Count(), std::overflow_error);
}

TEST(InventoryItemCollection, StartsFromAListWithoutEventsAndRefusesRepeats) {
    // "shards" appears twice with different amount types, which is two stacks and not a repeat.
    const std::vector<InventoryItem> saved = {Bigs("shards", 7), Ints("shards", 1), SimpleInventoryItem("hat")};
    InventoryItemCollection inventory(saved);
    EXPECT_EQ(inventory.GetStackableItemAmount<BigDouble>("shards").Value(), BigDouble(7));
    EXPECT_EQ(inventory.GetStackableItemAmount<int32_t>("shards").Value(), 1);
    EXPECT_EQ(inventory.GetStackableItemAmount<float>("shards").Value(), 0) << "a third stack of its own type";

    const std::vector<InventoryItem> repeated = {Ints("gems", 1), Ints("gems", 2)};
    // A starting list with the same id and amount type twice is refused, whereas adding such a
    // list sums the entries.
    EXPECT_THROW(InventoryItemCollection{repeated}, std::invalid_argument);
}

TEST_F(InventoryTest, HandlersMayChangeTheInventoryInsideItsEvents) {
    // Every addition of gems pays out a new kind of stack, from inside the event and from inside the amount's
    // notification, while Clear walks the stacks.
    int next = 0;
    rx::Subscription payout = inventory.ObserveAdd().Subscribe([&](const InventoryChange& change) {
        if (change.item.Id() == "gems") inventory.Add<int32_t>("bonus-" + std::to_string(next++), 1);
    });
    rx::Subscription refund = inventory.ObserveRemove().Subscribe([&](const InventoryChange& change) {
        if (change.item.Id().starts_with("bonus")) inventory.Add<int32_t>("gems", 1);
    });
    std::vector<int32_t> gems;
    rx::Subscription watch = inventory.GetStackableItemAmount<int32_t>("gems").Subscribe([&](int32_t amount) {
        gems.push_back(amount);
        if (amount == 2) inventory.Add<float>("dust", 1);
    });

    // The amount changes before its event goes out. The watch sees 2 and adds dust, whose event
    // comes first; then the gems event is published, and payout answers it with "bonus-0". That
    // gives dust, gems and the bonus as three stacks and three events.
    inventory.Add<int32_t>("gems", 2);
    EXPECT_EQ(inventory.Items().size(), 3u);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0].item.Id(), "dust") << "events nest inside the change that caused them";

    // Clearing gems notifies 0. Clearing "bonus-0" then makes refund add one gem, which notifies 1
    // and makes payout create "bonus-1". That stack keeps its 1, so Clear does not go on to empty
    // stacks created during its own walk.
    inventory.Clear();
    EXPECT_EQ(gems, (std::vector<int32_t>{0, 2, 0, 1}));
    EXPECT_EQ(inventory.GetStackableItem<int32_t>("bonus-1"), Ints("bonus-1", 1));
}

// A layer that doubles every addition of gems.
class DoublingLayer : public InventoryItemCollectionLayer {
public:
    using InventoryItemCollectionLayer::InventoryItemCollectionLayer;

protected:
    // Both additions go to Inner(), not to this layer, so the extra one is not doubled again.
    void AddItem(const InventoryItem& item, std::string_view faucet) override {
        Inner().Add(item, faucet);
        if (item.Id() == "gems") Inner().Add(item, "doubled");
    }
};

TEST(InventoryItemCollectionLayer, ListAndTypedFormsGoThroughTheOutermostLayer) {
    auto base = std::make_shared<InventoryItemCollection>();
    DoublingLayer layer(base);
    layer.Add<int32_t>("gems", 1);
    layer.Add(std::vector<InventoryItem>{Ints("gems", 2), Ints("coins", 2)});
    // One gem becomes 2 through the typed form and two become 4 through the list form, 6 in total.
    // Had either form bypassed AddItem, the sum would be lower.
    EXPECT_EQ(layer.GetStackableItem<int32_t>("gems")->Amount(), 6);
    EXPECT_EQ(layer.GetStackableItemAmount<int32_t>("coins").Value(), 2);
    EXPECT_TRUE(layer.TryRemove(std::vector<InventoryItem>{Ints("gems", 3), Ints("coins", 2)}));
    // The layer does not override removal, so 6 - 3 gems and 2 - 2 coins leave 3 in the shared
    // base.
    EXPECT_EQ(base->Count(), 3);
}

}  // namespace
}  // namespace px::inventory
