/*
 * Checks how Subject delivers values, errors and completion to its observers, and how Subscription
 * and SubscriptionBag end that delivery. Handlers append to a local vector or bump a counter, and
 * the tests compare the result, so the order of delivery matters as much as its content.
 */
#include "core/rx/subject.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace px::rx {
namespace {

// Emission is nested, not queued. While a handles 1 it emits 2, which reaches both a and b before
// the outer call goes on to give b its 1. So b hears 2 before 1, and the value == 1 test stops a
// from emitting without end.
TEST(Subject, EveryObserverHearsEveryValueEvenWhenAHandlerEmits) {
    Subject<int> hits;
    std::vector<std::string> heard;
    Subscription a = hits.Subscribe([&](int value) {
        heard.push_back("a" + std::to_string(value));
        if (value == 1) hits.OnNext(2);
    });
    Subscription b = hits.Subscribe([&](int value) { heard.push_back("b" + std::to_string(value)); });
    hits.OnNext(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(Subject, UnitSubjectTakesHandlersWithoutArguments) {
    Subject<> clicked;
    int clicks = 0;
    Subscription s = clicked.Subscribe([&] { ++clicks; });
    clicked.OnNext();
    clicked.OnNext();
    EXPECT_EQ(clicks, 2);
    s.Dispose();
    clicked.OnNext();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(clicked.HasObservers());
}

// The first observer has an error handler and hears the error; the second has none, so OnError
// throws to its caller. The stream is then over: OnNext(1) reaches nobody, and a late subscriber
// gets the stored error at once and ends up inactive.
TEST(Subject, ErrorReachesHandlersOrRethrowsToTheRaiserAndEndsTheStream) {
    Subject<int> stream;
    std::vector<std::string> heard;
    Subscription handled =
        stream.Subscribe([&](int) { heard.push_back("value"); }, [&](std::exception_ptr) { heard.push_back("error"); });
    Subscription unhandled = stream.Subscribe([](int) {});
    EXPECT_THROW(stream.OnError(std::make_exception_ptr(std::runtime_error("lost"))), std::runtime_error);
    stream.OnNext(1);
    Subscription late = stream.Subscribe([&](int) { heard.push_back("late value"); },
                                         [&](std::exception_ptr) { heard.push_back("late error"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"error", "late error"}));
    EXPECT_FALSE(late.IsActive());
    EXPECT_FALSE(stream.HasObservers());
}

TEST(Subject, CompletesOnceAndWhenDestroyed) {
    int completions = 0;
    Subscription outlives;
    {
        Subject<int> stream;
        outlives = stream.Subscribe([](int) {}, {}, [&] { ++completions; });
        Subject<int> finished;
        Subscription s = finished.Subscribe([](int) {}, {}, [&] { ++completions; });
        finished.OnCompleted();
        finished.OnCompleted();
        // Subscribing to a finished subject completes at once. That makes two: one for s, none for
        // the repeated OnCompleted, one for late.
        Subscription late = finished.Subscribe([](int) {}, {}, [&] { ++completions; });
        EXPECT_EQ(completions, 2);
    }
    // Leaving the block destroyed stream while it was still open, which completes outlives;
    // finished had already completed and adds nothing.
    EXPECT_EQ(completions, 3);
    // The subject is already gone here, so disposing must not depend on it being alive.
    outlives.Dispose();
}

// Both the observable and the subscription were obtained through original, yet a value emitted by
// moved arrives: they are tied to the stream's state, not to the address of the Subject.
TEST(Subject, MovingKeepsSubscriptionsAndObservables) {
    Subject<int> original;
    Observable<int> stream = original.AsObservable();
    std::vector<int> heard;
    Subscription s = stream.Subscribe([&](int value) { heard.push_back(value); });
    Subject<int> moved = std::move(original);
    moved.OnNext(3);
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

TEST(SubscriptionBag, StaysUsableAfterClearAndReleasesNewestFirst) {
    std::vector<int> released;
    SubscriptionBag bag;
    bag += Subscription([&] { released.push_back(1); });
    bag += Subscription([&] {
        released.push_back(2);
        bag += Subscription([&] { released.push_back(3); });  // added while clearing: released too
    });
    // Release runs from the newest: 2 goes first and adds 3 to the bag, which is now the newest
    // and goes before 1.
    bag.Clear();
    EXPECT_EQ(released, (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(bag.Empty());

    Subject<int> stream;
    int heard = 0;
    bag += stream.Subscribe([&](int) { ++heard; });
    stream.OnNext(1);
    bag.Clear();
    stream.OnNext(2);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace px::rx
