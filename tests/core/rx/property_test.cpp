/*
 * Checks the contract of properties and of values derived from them: delivery on subscribing,
 * notification only on change, and what handlers may do while they run. Much of it concerns
 * lifetime, since a handler may dispose subscriptions or destroy the property that is calling it.
 * A property that dies completes its observers, and a subscription or observable that outlives it
 * can still be used.
 */
#include "core/rx/property.h"

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace px::rx {
namespace {

// Records what one observer heard, as text, so that order across observers can be compared too.
struct Journal {
    std::vector<std::string> lines;
    // The lambda copies the name but points to this journal, which must outlive the subscription.
    auto Recorder(std::string name) {
        return [this, name](int value) { lines.push_back(name + std::to_string(value)); };
    }
};

// Setting 5 over 5 is no change, so only the first deliveries and the change to 7 are recorded, a
// before b each time.
TEST(Property, DeliversCurrentValueOnSubscribeThenChangesOnlyInSubscriptionOrder) {
    Property<int> gold(5);
    Journal journal;
    Subscription a = gold.Subscribe(journal.Recorder("a"));
    Subscription b = gold.Subscribe(journal.Recorder("b"));
    gold.Set(5);
    gold.Set(7);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a5", "b5", "a7", "b7"}));
    EXPECT_EQ(gold.Value(), 7);
}

// Under a plain == NaN differs from itself, and setting it again would notify. The two counted
// calls are the first delivery and the change from NaN to 0.0.
TEST(Property, EqualityTreatsNanAsEqualAndZeroSignsAsEqual) {
    Property<double> ratio(std::nan(""));
    int notified = 0;
    Subscription s = ratio.Subscribe([&](double) { ++notified; });
    ratio.Set(std::nan(""));
    ratio.Set(0.0);
    ratio.Set(-0.0);
    EXPECT_EQ(notified, 2);
}

// The value is stored before the handlers run, so Value() already gives -1 although Set threw.
TEST(Property, HandlerErrorReachesTheSetterWithTheValueStored) {
    Property<int> hp(1);
    Subscription s = hp.Subscribe([](int value) {
        if (value < 0) throw std::invalid_argument("negative");
    });
    EXPECT_THROW(hp.Set(-1), std::invalid_argument);
    EXPECT_EQ(hp.Value(), -1);
    hp.Set(2);  // still subscribed, still consistent
    EXPECT_EQ(hp.Value(), 2);
}

// Subscribe throws, so the caller gets no Subscription to dispose; the property must drop the
// handler itself. The single call is the failed first delivery.
TEST(Property, ThrowingFirstDeliveryLeavesNothingSubscribed) {
    Property<int> hp(1);
    int calls = 0;
    auto subscribe = [&] {
        return hp.Subscribe([&](int) {
            ++calls;
            throw std::runtime_error("first");
        });
    };
    EXPECT_THROW((void)subscribe(), std::runtime_error);
    hp.Set(2);
    EXPECT_EQ(calls, 1);
}

// The new handler gets 2 once, from subscribing, and not a second time from the emission that is
// still running.
TEST(Property, HandlerSubscribedDuringEmissionMissesThatEmission) {
    Property<int> level(1);
    Journal journal;
    std::optional<Subscription> late;
    Subscription first = level.Subscribe([&](int value) {
        if (value == 2 && !late) late = level.Subscribe(journal.Recorder("late"));
    });
    level.Set(2);
    level.Set(3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"late2", "late3"}));  // its own first delivery, then 3
}

TEST(Property, HandlerMayDisposeItselfOrOthersWhileRunning) {
    Property<int> level(0);
    Journal journal;
    // Declared ahead of the handler because it captures both by reference; neither is assigned yet
    // when it first runs with 0.
    Subscription self, other;
    self = level.Subscribe([&](int value) {
        journal.lines.push_back("self" + std::to_string(value));
        if (value == 1) {
            self.Dispose();
            // The emission of 1 is under way and has not reached other, which must no longer hear
            // it.
            other.Dispose();
        }
    });
    other = level.Subscribe(journal.Recorder("other"));
    level.Set(1);
    level.Set(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"self0", "other0", "self1"}));
}

TEST(Property, HandlerMayDestroyTheObjectHoldingItsSubscription) {
    struct View {
        Subscription subscription;
        std::string name = "a long name that does not fit in a small buffer";
    };
    Property<int> level(0);
    auto view = std::make_unique<View>();
    int calls = 0;
    // The copied string lives in the handler itself, so reading it after the reset shows that the
    // handler is kept until it returns, even though the subscription owning it is gone.
    view->subscription = level.Subscribe([&, captured = std::string(view->name)](int value) {
        ++calls;
        if (value == 1) view.reset();
        EXPECT_FALSE(captured.empty());  // the running handler is intact after its own subscription went
    });
    level.Set(1);
    level.Set(2);
    EXPECT_EQ(calls, 2);
}

// The first handler destroys the property while 1 is being delivered. The second one gets its
// completion instead of that value.
TEST(Property, HandlerMayDestroyThePropertyItNotifies) {
    auto level = std::make_unique<Property<int>>(0);
    int calls = 0;
    bool completed = false;
    Subscription a = level->Subscribe([&](int value) {
        if (value == 1) level.reset();
    });
    Subscription b = level->Subscribe([&](int) { ++calls; }, {}, [&] { completed = true; });
    level->Set(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(calls, 1);  // the first delivery only: the emission ended with the property
    a.Dispose();
}

// The property dies before Subscribe has returned, so the caller receives a subscription that is
// already inactive.
TEST(Property, FirstDeliveryMayDestroyTheProperty) {
    auto level = std::make_unique<Property<int>>(0);
    bool completed = false;
    Subscription s = level->Subscribe([&](int) { level.reset(); }, {}, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(s.IsActive());
}

TEST(Property, SetInsideAHandlerSupersedesTheOuterNotification) {
    Property<int> hp(10);
    Journal journal;
    // Has to subscribe before the view: delivery follows subscription order, and a view in front
    // would hear -5 first. Here the nested Set(0) reaches the view, and the outer emission of -5
    // then stops.
    Subscription clamp = hp.Subscribe([&](int value) {
        if (value < 0) hp.Set(0);
    });
    Subscription view = hp.Subscribe(journal.Recorder("view"));
    hp.Set(-5);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"view10", "view0"}));
    EXPECT_EQ(hp.Value(), 0);
}

TEST(Property, SubscriptionSurvivesThePropertyAndThePropertySurvivesTheSubscription) {
    Subscription outlives;
    bool completed = false;
    {
        Property<int> gold(1);
        outlives = gold.Subscribe([](int) {}, {}, [&] { completed = true; });
        {
            int calls = 0;
            Subscription dies = gold.Subscribe([&](int) { ++calls; });
            // Assigning an empty Subscription ends the one held before, so Set(2) is not counted.
            dies = Subscription();
            gold.Set(2);
            EXPECT_EQ(calls, 1);
        }
        Observable<int> stream = gold.AsObservable();
    }
    EXPECT_TRUE(completed);
    outlives.Dispose();  // the source is gone: a no-op
    EXPECT_FALSE(outlives.IsActive());
}

// The observable neither keeps the property alive nor remembers its value: a late subscriber gets
// the completion and no 2.
TEST(Property, ObservableOfADeadPropertyCompletesAtOnce) {
    Observable<int> stream;
    {
        Property<int> gold(1);
        stream = gold.AsObservable();
        std::vector<int> seen;
        Subscription s = stream.Subscribe([&](int value) { seen.push_back(value); });
        gold.Set(2);
        EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    }
    bool completed = false;
    Subscription s = stream.Subscribe([](int) { FAIL(); }, {}, [&] { completed = true; });
    EXPECT_TRUE(completed);
}

class Wallet {
public:
    // Handing out the read-only type lets callers read and subscribe while changes go through
    // Earn.
    const ReadOnlyProperty<int>& Gold() const { return gold_; }
    void Earn(int amount) { gold_.Set(gold_.Value() + amount); }

private:
    Property<int> gold_{0};
};

// Gold runs through 0, 5, 10, 15 at a price of 10: false, false, true, true. The price of 20 makes
// it false again, so three values are heard for five evaluations.
TEST(DerivedProperty, FollowsItsSourcesAndNotifiesOnlyWhenTheResultChanges) {
    Wallet wallet;
    Property<int> price(10);
    DerivedProperty<bool> affordable = Derive([](int gold, int cost) { return gold >= cost; }, wallet.Gold(), price);
    std::vector<bool> seen;
    Subscription s = affordable.Subscribe([&](bool value) { seen.push_back(value); });
    wallet.Earn(5);
    wallet.Earn(5);
    wallet.Earn(5);
    price.Set(20);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(affordable.Value());
}

// Select returns a derived property that nothing but the subscription holds once the statement
// ends. Disposing the subscription stops the labels.
TEST(DerivedProperty, ASubscriptionKeepsATemporaryDerivationAlive) {
    Property<int> gold(1);
    std::vector<std::string> labels;
    Subscription s =
        gold.Select([](int value) { return std::to_string(value) + " gold"; }).Subscribe([&](const std::string& label) {
            labels.push_back(label);
        });
    gold.Set(2);
    EXPECT_EQ(labels, (std::vector<std::string>{"1 gold", "2 gold"}));
    s.Dispose();
    gold.Set(3);
    EXPECT_EQ(labels.size(), 2u);
}

// Doubling 5 gave 10 before the source died. The derived property keeps that value and still
// delivers it to a new subscriber.
TEST(DerivedProperty, KeepsItsLastValueWhenASourceDies) {
    auto gold = std::make_unique<Property<int>>(4);
    DerivedProperty<int> doubled = gold->Select([](int value) { return value * 2; });
    gold->Set(5);
    gold.reset();
    EXPECT_EQ(doubled.Value(), 10);
    std::vector<int> seen;
    Subscription s = doubled.Subscribe([&](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<int>{10}));
}

}  // namespace
}  // namespace px::rx
