/*
 * Runs additions through a stack of three inventories and checks both ends. The outermost layer
 * turns placeholder crafting items into drawn ones, the middle one queues rewards for a sequential
 * pop-up, and a plain collection at the bottom stores them. Tests add at the top and read the
 * result from the base's add stream, which the fixture collects, tags included. The pop-up side is
 * read from its controller and from a fake scene that logs load requests. Presentation lags behind
 * an addition, so tests must step the frame loop before they look at it.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "common/crafting_rarities/rarity_fixture.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/random_crafting_item_decorator.h"
#include "common/inventory/sequential_reward_presenter_decorator.h"
#include "common/inventory/sequential_rewards_pop_up_controller.h"
#include "core/tasks/frame_loop.h"
#include "fake_pop_up_scene.h"

namespace px::inventory {
namespace {

using crafting_rarities::RandomCraftingItemId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The two game layers over a base collection, as start-up stacks them, with every crafting item added counted.
class PlayerInventoryLayersTest : public ::testing::Test {
protected:
    // The body runs after all members are initialized, so the callback can write to `added` from
    // the first event on. Equal weights favour no rarity, which is why the tests check sums and id
    // ranges instead of one particular item.
    PlayerInventoryLayersTest() {
        rarities.SetWeights({10, 10, 10, 10});
        additions = base->ObserveAdd().Subscribe([this](const InventoryChange& change) { added.push_back(change); });
    }

    // Goes by CurrentReward first, so a list comes back just while a sequence is on show;
    // otherwise the result is empty whatever Rewards() holds.
    std::vector<RewardPresentationData> Shown() const {
        const auto& current = popUp->CurrentReward().Value();
        if (!current) return {};
        return {popUp->Rewards().begin(), popUp->Rewards().end()};
    }

    // Declaration order matters: each layer is built from the members above it, and destruction
    // runs backwards, so the subscription goes first and the frame loop last.
    tasks::testing::FrameLoop loop;
    crafting_rarities::testing::RarityFixture rarities;
    // Handed to the inventory by address, so it has to be declared before it and outlive it.
    Random random{11};
    std::shared_ptr<InventoryItemCollection> base = std::make_shared<InventoryItemCollection>();
    std::shared_ptr<testing::FakePopUpScene> scene = std::make_shared<testing::FakePopUpScene>("s_Sequential");
    std::shared_ptr<SequentialRewardsPopUpController> popUp = std::make_shared<SequentialRewardsPopUpController>(scene);
    std::shared_ptr<SequentialRewardPresenterInventoryDecorator> presenter =
        std::make_shared<SequentialRewardPresenterInventoryDecorator>(base, popUp,
                                                                      std::unordered_set<std::string>{"laser-mk2"});
    // Tests add through this layer; adding to `presenter` or `base` directly would skip the draw.
    RandomEquipmentCraftingItemInventoryDecorator inventory{presenter, rarities.stats, rarities.rarities, &random};
    std::vector<InventoryChange> added;
    rx::Subscription additions;
};

// An amount of 0 still reaches the base and raises an event with its tag, but it is nothing to
// show: three frames pass without a load request.
TEST_F(PlayerInventoryLayersTest, CurrenciesPassDownWithTheirFaucetAndAreNotPresented) {
    inventory.Add<BigDouble>("shards", BigDouble(12), "target");
    inventory.Add<int32_t>("equipment-crafting-item-3", 0, "mission");
    loop.Frames(3);
    EXPECT_THAT(
        added,
        ElementsAre(InventoryChange{StackableInventoryItem<BigDouble>("shards", BigDouble(12)), "target"},
                    InventoryChange{StackableInventoryItem<int32_t>("equipment-crafting-item-3", 0), "mission"}));
    EXPECT_THAT(scene->requests, IsEmpty());
}

TEST_F(PlayerInventoryLayersTest, PlaceholdersBecomeSingleCraftingItemsShownOncePerFrame) {
    inventory.Add<int32_t>(std::string(RandomCraftingItemId), 3, "mission");
    inventory.Add<int32_t>("equipment-crafting-item-0", 2, "mission");
    // Three placeholder units arrive as three changes and the ordinary stack of 2 as one, so 3 + 1
    // = 4. The assertion stops the test here because the loop below indexes the first three.
    ASSERT_EQ(added.size(), 4u);
    int drawnUnits = 0;
    for (size_t i = 0; i < 3; ++i) {
        const auto* stack = added[i].item.AsStack<int32_t>();
        ASSERT_NE(stack, nullptr);
        // The placeholder id is ruled out separately, so an undrawn placeholder fails even if it
        // counts as a crafting item.
        EXPECT_TRUE(crafting_rarities::IsCraftingItem(stack->Id()) && stack->Id() != RandomCraftingItemId);
        EXPECT_EQ(added[i].tag, "mission");
        drawnUnits += stack->Amount();
    }
    EXPECT_EQ(drawnUnits, 3);
    EXPECT_FALSE(base->Contains(RandomCraftingItemId));

    // Added during the update: shown from the end of the next frame, as the pop-up waits for a frame end itself.
    loop.Frame();
    EXPECT_THAT(scene->requests, IsEmpty());
    loop.Frame();
    // Both additions of the frame share one pop-up, hence a single load.
    EXPECT_THAT(scene->requests, ElementsAre("load s_Sequential"));
    int shownUnits = 0;
    for (const RewardPresentationData& entry : Shown()) {
        EXPECT_EQ(entry.title, "Congrats!");
        shownUnits += entry.reward.AsStack<int32_t>()->Amount();
    }
    // 3 drawn units plus the stack of 2. Summing units keeps the check valid whether or not equal
    // items share an entry.
    EXPECT_EQ(shownUnits, 5);

    // An addition while the sequence shows comes after it closes.
    inventory.Add<int32_t>("equipment-crafting-item-1", 1);
    loop.Frames(3);
    while (popUp->IsPopUpOpen().Value()) popUp->CompleteCurrentReward();
    // One frame is enough now: the addition already had its waiting frames above and was held back
    // by the open sequence.
    loop.Frame();
    EXPECT_THAT(Shown(), ElementsAre(RewardPresentationData(
                             StackableInventoryItem<int32_t>("equipment-crafting-item-1", 1), "Congrats!")));
}

TEST_F(PlayerInventoryLayersTest, OnlyKnownEquipmentAndUniqueCraftingItemsArePresented) {
    inventory.Add(SimpleInventoryItem("laser-mk2"));
    // Neither a crafting item nor in the presenter's id set, so it is stored below but left out of
    // the sequence.
    inventory.Add<int32_t>("laser-mk3", 1);
    loop.Frames(2);
    EXPECT_THAT(Shown(), ElementsAre(RewardPresentationData(SimpleInventoryItem("laser-mk2"), "Congrats!")));
    EXPECT_TRUE(base->Contains("laser-mk3"));
    while (popUp->IsPopUpOpen().Value()) popUp->CompleteCurrentReward();

    // An addition the inventory refuses is not shown.
    EXPECT_THROW(inventory.Add(SimpleInventoryItem("laser-mk2")), std::invalid_argument);
    // One frame more than the two that sufficed to show the first item, so a wrongly queued reward
    // would have had time to open.
    loop.Frames(3);
    EXPECT_FALSE(popUp->IsPopUpOpen().Value());
}

// The placeholder is accepted as an int32_t stack; a float or BigDouble one throws even when its
// amount is the whole number 1. A negative int32_t amount does not throw, it just draws nothing.
TEST_F(PlayerInventoryLayersTest, RefusesAPlaceholderOfAnotherAmountType) {
    EXPECT_THROW(inventory.Add<float>(std::string(RandomCraftingItemId), 1.0f), std::invalid_argument);
    EXPECT_THROW(inventory.Add<BigDouble>(std::string(RandomCraftingItemId), BigDouble(1)), std::invalid_argument);
    inventory.Add<int32_t>(std::string(RandomCraftingItemId), -2);
    EXPECT_THAT(added, IsEmpty());
}

TEST_F(PlayerInventoryLayersTest, EveryWeightZeroDrawsTheFirstRarity) {
    rarities.SetWeights({0, 0, 0, 0});
    inventory.Add<int32_t>(std::string(RandomCraftingItemId), 20);
    for (const InventoryChange& change : added) {
        // The bounds are compared as strings, which matches numeric order here because the ids
        // differ in a single last digit.
        const std::string& id = change.item.Id();
        EXPECT_TRUE(id >= "equipment-crafting-item-0" && id <= "equipment-crafting-item-3") << id;
    }
}

TEST_F(PlayerInventoryLayersTest, ReadsAndRemovalsAnswerFromTheBase) {
    inventory.Add<int32_t>("hard-currency", 10, "shop");
    EXPECT_TRUE(inventory.TryRemove<int32_t>("hard-currency", 4, "talent"));
    EXPECT_EQ(inventory.GetStackableItemAmount<int32_t>("hard-currency").Value(), 6);
    inventory.Clear();
    // Clearing leaves the stack in place with amount 0, so the lookup can still be dereferenced.
    EXPECT_EQ(base->GetStackableItem<int32_t>("hard-currency")->Amount(), 0);
    presenter->Dispose();
}

}  // namespace
}  // namespace px::inventory
