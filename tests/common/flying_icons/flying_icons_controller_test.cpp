/*
 * Checks how the controller picks a receiver for a burst and how an inventory item becomes an icon
 * count and a sprite. Consumers register under a key, Show hands the burst to one of them, and
 * each recording consumer appends what it got to a log owned by the test. Several consumers can
 * share one log, so its order and names show who was served. Log entries are compared after each
 * step or at the end, so a dropped burst shows up as a missing entry.
 */
#include "common/flying_icons/flying_icons_controller.h"

#include <gtest/gtest.h>

#include "common/big_numbers/big_double.h"

namespace px::flying_icons {
namespace {

struct Received {
    std::string consumer;
    int32_t amount;
    std::string sprite;
};

class RecordingConsumer final : public IFlyingIconsConsumer {
public:
    // Keeps a reference to the log, so the vector has to be declared before the consumer and
    // outlive it.
    RecordingConsumer(std::string name, std::vector<Received>& log) : name_(std::move(name)), log_(log) {}
    using IFlyingIconsConsumer::Show;
    // The item overload that the using declaration keeps visible also ends up here, which is how a
    // test can read the amount computed for an item.
    void Show(Vec2, int32_t amount, const FlyingIcon& icon) override { log_.push_back({name_, amount, icon.sprite}); }

private:
    std::string name_;
    std::vector<Received>& log_;
};

TEST(FlyingIconsControllerTest, TheLastConsumerOfAKeyGetsTheBurstAndTheOneBeforeItOnceItLeaves) {
    std::vector<Received> log;
    RecordingConsumer first("first", log);
    RecordingConsumer second("second", log);
    FlyingIconsController controller({});

    controller.Show({0, 0}, "shards", 3, {});
    EXPECT_TRUE(log.empty()) << "nobody listens: dropped";

    controller.AddConsumer("shards", first);
    controller.AddConsumer("shards", second);
    controller.Show({0, 0}, "shards", 3, {.sprite = "icon-shard"});
    controller.RemoveConsumer("shards", second);
    // A second removal, and a removal under a key the consumer was not added to, must leave
    // "first" registered for the next burst.
    controller.RemoveConsumer("shards", second);
    controller.RemoveConsumer("gems", first);
    controller.Show({0, 0}, "shards", 4, {});
    controller.RemoveConsumer("shards", first);
    controller.Show({0, 0}, "shards", 5, {});

    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].consumer, "second");
    EXPECT_EQ(log[0].sprite, "icon-shard");
    EXPECT_EQ(log[1].consumer, "first");
    EXPECT_EQ(log[1].amount, 4);
}

TEST(FlyingIconsControllerTest, AnItemFliesAsItsWorthWithTheIconOfItsType) {
    using inventory::InventoryItem;
    using inventory::StackableInventoryItem;
    struct Case {
        InventoryItem item;
        int32_t amount;
    };
    // Float halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), while the BigDouble 12.7
    // is cut to 12 rather than rounded to 13. A unique item has no amount and flies as one icon.
    const Case cases[] = {
        {StackableInventoryItem<int32_t>("shards", 7), 7},
        {StackableInventoryItem<float>("shards", 2.5f), 2},
        {StackableInventoryItem<float>("shards", 3.5f), 4},
        {StackableInventoryItem<BigDouble>("shards", BigDouble(12.7)), 12},
        {inventory::SimpleInventoryItem("hero-7", "shards"), 1},
    };
    std::vector<Received> log;
    RecordingConsumer consumer("counter", log);
    std::vector<int> askedSizes;
    FlyingIconsController controller([&](const InventoryItem& item, int size) {
        askedSizes.push_back(size);
        return FlyingIcon{.sprite = "icon-" + item.TypeId(), .aspect = 1};
    });
    controller.AddConsumer("shards", consumer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        log.clear();
        controller.Show({1, 2}, c.item);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].amount, c.amount);
        EXPECT_EQ(log[0].sprite, "icon-shards");
        log.clear();
        consumer.Show({0, 0}, c.item, [](const InventoryItem&, int) { return FlyingIcon{}; });
        EXPECT_EQ(log.at(0).amount, c.amount) << "the consumer's own item operation counts the same";
    }
    // The lookup is asked for icons at size 64 when the caller names no size.
    EXPECT_EQ(askedSizes.front(), 64);

    log.clear();
    RecordingConsumer other("other", log);
    controller.AddConsumer("bonus", other);
    // An explicit key and amount win over the item's own: the burst goes to "bonus" with 70, not
    // to "shards" with 7.
    controller.Show({0, 0}, InventoryItem(StackableInventoryItem<int32_t>("shards", 7)), "bonus", 70);
    controller.ShowInventoryItem<float>({0, 0}, "shards", 1.5f);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].consumer, "other");
    EXPECT_EQ(log[0].amount, 70);
    EXPECT_EQ(log[1].amount, 2);
}

}  // namespace
}  // namespace px::flying_icons
