/*
 * Checks payments that may wait for a handler when the inventory is short. The controller first
 * tries to pay; on a shortage it looks up a handler by amount type, item id and place, passes it
 * the missing amount and waits for its outcome. Scripted handlers hold each request open until the
 * test answers, so a test can change the inventory in between, as a purchase would. The later
 * tests cover a composite that asks its handlers one after another. No frame has to be run: an
 * answer resumes the waiting payment at once.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/inventory/insufficient_amount_handler.h"
#include "common/inventory/insufficient_amount_handler_controller.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/frame_loop.h"

namespace px::inventory {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Outcome = InsufficientAmountHandlerOutcome;
using Mode = InsufficientAmountHandlerMode;

// Answers each request when the test says so; `onAnswer` runs just before, as a purchase would.
template <StackAmount T>
class ScriptedHandler final : public IInsufficientAmountHandler<T> {
public:
    // Each request gets its own completion source, so the returned task stays open until Answer
    // reaches that request.
    tasks::Task<Outcome> Handle(T missingAmount) override {
        requests.push_back(missingAmount);
        return pending.emplace_back().GetTask();
    }
    // Answers go to the oldest open request first. More answers than requests throw from at(),
    // which exposes a request that was never made. The waiting code continues inside this call, so
    // results can be checked right after it.
    void Answer(Outcome outcome) { pending.at(answered++).TrySetResult(outcome); }

    std::vector<T> requests;
    std::vector<tasks::CompletionSource<Outcome>> pending;
    size_t answered = 0;
};

// Keeps text and colour of each Add in parallel lists. The subject behind Text() is not fed, so
// observers would receive nothing.
class RecordingOverlayText final : public overlay_text::IOverlayTextController {
public:
    rx::Observable<overlay_text::OverlayTextSignal> Text() const override { return subject.AsObservable(); }
    using IOverlayTextController::Add;
    void Add(std::string text, Color color) override {
        texts.push_back(text);
        colors.push_back(color);
    }
    std::vector<std::string> texts;
    std::vector<Color> colors;
    rx::Subject<overlay_text::OverlayTextSignal> subject;
};

class InsufficientAmountHandlerControllerTest : public ::testing::Test {
protected:
    // The expected shortages below are measured against these holdings: 3 gems, 4 shards and 1.5
    // energy.
    InsufficientAmountHandlerControllerTest() {
        inventory->Add<int32_t>("hard-currency", 3);
        inventory->Add<BigDouble>("shards", BigDouble(4));
        inventory->Add<float>("energy", 1.5f);
    }

    InsufficientAmountHandlerController MakeController() {
        // The maps are given in the order float, int, big number, each going from item id to place
        // to handler. A pair that is not listed, such as gems at "daily", has no handler.
        return InsufficientAmountHandlerController(inventory, {{"energy", {{"upgrade", floatHandler}}}},
                                                   {{"hard-currency", {{"shop", gems}}}},
                                                   {{"shards", {{"shop", shards}}}});
    }

    // Declared first, so it exists before the controller and handlers and is destroyed after them.
    tasks::testing::FrameLoop loop;
    std::shared_ptr<InventoryItemCollection> inventory = std::make_shared<InventoryItemCollection>();
    std::shared_ptr<ScriptedHandler<int32_t>> gems = std::make_shared<ScriptedHandler<int32_t>>();
    std::shared_ptr<ScriptedHandler<BigDouble>> shards = std::make_shared<ScriptedHandler<BigDouble>>();
    std::shared_ptr<ScriptedHandler<float>> floatHandler = std::make_shared<ScriptedHandler<float>>();
    // Declared last because MakeController reads the inventory and the three handlers, which must
    // already be initialized.
    InsufficientAmountHandlerController controller = MakeController();
};

TEST_F(InsufficientAmountHandlerControllerTest, AnAffordablePaymentCompletesAtOnceWithoutAHandler) {
    tasks::Task<bool> paid = controller.TryRemove<int32_t>("hard-currency", 2, "shop", "upgrade");
    ASSERT_TRUE(paid.IsDone());
    EXPECT_TRUE(paid.Result());
    EXPECT_EQ(inventory->GetStackableItem<int32_t>("hard-currency")->Amount(), 1);
    EXPECT_THAT(gems->requests, IsEmpty());
}

TEST_F(InsufficientAmountHandlerControllerTest, AShortageGoesToTheHandlerOfItsAmountTypeWithWhatIsMissing) {
    tasks::Task<bool> gemsPaid = controller.TryRemove<int32_t>("hard-currency", 10, "shop");
    tasks::Task<bool> shardsPaid = controller.TryRemove<BigDouble>("shards", BigDouble(1e6), "shop");
    tasks::Task<bool> energyPaid = controller.TryRemove<float>("energy", 2.0f, "upgrade");
    // Handlers receive the gap, not the price: 10 - 3 = 7 gems, and 2.0 - 1.5 = 0.5 energy, which
    // float holds exactly.
    EXPECT_THAT(gems->requests, ElementsAre(7));
    EXPECT_THAT(shards->requests, ElementsAre(BigDouble(1e6) - BigDouble(4)));
    EXPECT_THAT(floatHandler->requests, ElementsAre(0.5f));
    EXPECT_FALSE(gemsPaid.IsDone());
    EXPECT_FALSE(energyPaid.IsDone());
    EXPECT_FALSE(shardsPaid.IsDone());

    // Mode None: even a purchase does not let the payment go through.
    inventory->Add<int32_t>("hard-currency", 100);
    gems->Answer(Outcome::AcquiredEnoughCurrency);
    ASSERT_TRUE(gemsPaid.IsDone());
    EXPECT_FALSE(gemsPaid.Result());
    // 3 + 100 with nothing taken.
    EXPECT_EQ(inventory->GetStackableItem<int32_t>("hard-currency")->Amount(), 103);
}

TEST_F(InsufficientAmountHandlerControllerTest, RetryPaysOnlyWhatTheInventoryHoldsThen) {
    // left follows from 3 held plus what is bought: 13 - 10 = 3 when paid, 3 + 2 = 5 when still
    // short, and 13 untouched when the handler reports None.
    struct Case {
        Outcome outcome;
        int32_t boughtMeanwhile;
        bool paid;
        int32_t left;
    };
    for (const Case& c : {Case{Outcome::AcquiredEnoughCurrency, 10, true, 3},
                          // Reported as bought, yet still short: refused, not reported as paid.
                          Case{Outcome::AcquiredEnoughCurrency, 2, false, 5}, Case{Outcome::None, 10, false, 13}}) {
        SCOPED_TRACE(c.boughtMeanwhile);
        // Each case starts again from 3 gems. The handler is not reset, but as each case makes one
        // request and answers it, the next answer still meets the right one.
        inventory->Clear();
        inventory->Add<int32_t>("hard-currency", 3);
        tasks::Task<bool> paid = controller.TryRemove<int32_t>("hard-currency", 10, "shop", "forge", Mode::Retry);
        // Has to come before Answer, because the second attempt to pay runs inside that call.
        inventory->Add<int32_t>("hard-currency", c.boughtMeanwhile);
        gems->Answer(c.outcome);
        ASSERT_TRUE(paid.IsDone());
        EXPECT_EQ(paid.Result(), c.paid);
        EXPECT_EQ(inventory->GetStackableItem<int32_t>("hard-currency")->Amount(), c.left);
    }
}

TEST_F(InsufficientAmountHandlerControllerTest, AListAwaitsItsShortEntriesInTurnAndPaysOnlyAsAWhole) {
    // Both entries are short: 5 gems against 3 and 9 shards against 4.
    const std::vector<InventoryItem> cost = {StackableInventoryItem<int32_t>("hard-currency", 5),
                                             StackableInventoryItem<BigDouble>("shards", BigDouble(9))};
    tasks::Task<bool> refused = controller.TryRemove(cost, "shop", "forge", Mode::Retry);
    gems->Answer(Outcome::None);
    ASSERT_TRUE(refused.IsDone());
    EXPECT_FALSE(refused.Result());
    // The first None ends the whole payment, so the player is not asked about shards in vain.
    EXPECT_THAT(shards->requests, IsEmpty());

    tasks::Task<bool> paid = controller.TryRemove(cost, "shop", "forge", Mode::Retry);
    inventory->Add<int32_t>("hard-currency", 2);
    gems->Answer(Outcome::AcquiredEnoughCurrency);
    // Settling the gems moves on to the next short entry, asking for 9 - 4 = 5.
    EXPECT_THAT(shards->requests, ElementsAre(BigDouble(5)));
    EXPECT_FALSE(paid.IsDone());
    // The gems are now sufficient but stay in place until the shards are settled too; taking them
    // here would lose them if the second handler refused.
    EXPECT_EQ(inventory->GetStackableItem<int32_t>("hard-currency")->Amount(), 5);
    inventory->Add<BigDouble>("shards", BigDouble(5));
    shards->Answer(Outcome::AcquiredEnoughCurrency);
    ASSERT_TRUE(paid.IsDone());
    EXPECT_TRUE(paid.Result());
    EXPECT_EQ(inventory->GetStackableItem<int32_t>("hard-currency")->Amount(), 0);
    EXPECT_EQ(inventory->GetStackableItem<BigDouble>("shards")->Amount(), BigDouble(0));

    // Each entry alone is affordable, both together are not: nothing is removed.
    tasks::Task<bool> twice = controller.TryRemove(
        {StackableInventoryItem<float>("energy", 1.0f), StackableInventoryItem<float>("energy", 1.0f)}, "upgrade");
    // Neither entry of 1.0 is short of the 1.5 held, so no handler is asked and the task is done
    // at once. The sum of 2.0 then fails as a whole.
    ASSERT_TRUE(twice.IsDone());
    EXPECT_FALSE(twice.Result());
    EXPECT_EQ(inventory->GetStackableItem<float>("energy")->Amount(), 1.5f);
    // An empty cost counts as paid.
    EXPECT_TRUE(controller.TryRemove(std::vector<InventoryItem>{}, "shop").Result());
}

TEST_F(InsufficientAmountHandlerControllerTest, WithoutAHandlerAShortStackIsRefusedAndAUniqueItemFails) {
    // Without a handler there is nothing to wait for, so both calls finish at once with false,
    // whether the stack is too small or not held at all.
    EXPECT_FALSE(controller.TryRemove<int32_t>("hard-currency", 10, "daily").Result());
    EXPECT_FALSE(controller.TryRemove<int32_t>("knowledge", 1, "shop").Result());
    tasks::Task<bool> unique = controller.TryRemove(SimpleInventoryItem("key-1", "key"), "shop");
    // The call itself does not throw. The error is kept in the finished task and comes out when
    // Result is read.
    ASSERT_TRUE(unique.IsDone());
    EXPECT_THROW(
        {
            try {
                unique.Result();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "No handler for type SimpleInventoryItem");
                // Rethrown so that the surrounding check sees the exception type after the message
                // has been compared.
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(controller.GetIntHandler("hard-currency", "shop"), gems);
    EXPECT_EQ(controller.GetIntHandler("hard-currency", "daily"), nullptr);
    // The amount type is part of the lookup: the gem handler is registered for int and is not
    // found as a big number handler.
    EXPECT_EQ(controller.GetBigNumberHandler("hard-currency", "shop"), nullptr);
    EXPECT_EQ(controller.GetFloatHandler("energy", "upgrade"), floatHandler);
}

TEST(CompositeInsufficientAmountHandlerTest, TheFirstHandlerThatActsDecidesAndLaterOnesAreNotAsked) {
    tasks::testing::FrameLoop loop;
    auto overlay = std::make_shared<RecordingOverlayText>();
    auto text = std::make_shared<InsufficientAmountOverlayTextHandler<int32_t>>(overlay, "Not enough gems");
    auto first = std::make_shared<ScriptedHandler<int32_t>>();
    auto second = std::make_shared<ScriptedHandler<int32_t>>();
    CompositeInsufficientAmountHandler<int32_t> composite;
    // With no handlers nothing can act, so the result is None at once.
    EXPECT_EQ(composite.Handle(3).Result(), Outcome::None);
    for (const auto& handler : std::vector<InsufficientAmountHandlerPtr<int32_t>>{first, text, second}) {
        composite.Add(handler);
    }

    tasks::Task<Outcome> bought = composite.Handle(7);
    EXPECT_THAT(overlay->texts, IsEmpty());
    // One None carries the request through two handlers: the text handler shows its message and
    // does not stop the chain, so the second scripted handler is asked within this same call.
    first->Answer(Outcome::None);
    EXPECT_THAT(overlay->texts, ElementsAre("Not enough gems"));
    EXPECT_EQ(overlay->colors.front(), Color::White());
    // Later handlers get the full missing amount that the composite was given.
    EXPECT_THAT(second->requests, ElementsAre(7));
    second->Answer(Outcome::AcquiredEnoughCurrency);
    EXPECT_EQ(bought.Result(), Outcome::AcquiredEnoughCurrency);

    tasks::Task<Outcome> early = composite.Handle(2);
    // Here the first handler acts, so the chain ends: no second text appears and the other handler
    // keeps its single earlier request.
    first->Answer(Outcome::AcquiredEnoughCurrency);
    EXPECT_EQ(early.Result(), Outcome::AcquiredEnoughCurrency);
    EXPECT_THAT(second->requests, ElementsAre(7));
    EXPECT_EQ(overlay->texts.size(), 1u);
}

TEST(CompositeInsufficientAmountHandlerTest, KeepsItsHandlersInInsertionOrder) {
    auto a = std::make_shared<ScriptedHandler<float>>();
    auto b = std::make_shared<ScriptedHandler<float>>();
    CompositeInsufficientAmountHandler<float> composite;
    composite.Add(a);
    composite.Add(b);
    composite.Add(a);
    // Removes just the first match: a, b, a becomes b, a, so a is still contained.
    EXPECT_TRUE(composite.Remove(a));
    EXPECT_TRUE(composite.Contains(a));
    EXPECT_FALSE(composite.IsReadOnly());
    std::vector<InsufficientAmountHandlerPtr<float>> copy(3);
    // Copying starts at index 1 and leaves slot 0 as it was, still null.
    composite.CopyTo(copy, 1);
    EXPECT_THAT(copy, ElementsAre(nullptr, b, a));
    // Two handlers from index 2 would need four slots and the target has three, so the copy is
    // refused.
    EXPECT_THROW(composite.CopyTo(copy, 2), std::out_of_range);
    composite.Clear();
    EXPECT_EQ(composite.Count(), 0u);
    EXPECT_FALSE(composite.Remove(b));
}

}  // namespace
}  // namespace px::inventory
