/*
 * Checks the operators that transform one stream and those that join several. Subjects and
 * properties serve as sources, and a Heard records the values and the completion at the far end.
 * The two sources differ in a way the expected lists depend on: a property delivers its current
 * value on subscribing, a subject only what is sent afterwards.
 */
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/rx/combine.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"

namespace px::rx {
namespace {

// Observer() returns callbacks that hold a pointer to this object, so it must stay in place and
// outlive the subscription. The tests declare it before the Subscription, which is therefore
// destroyed first.
struct Heard {
    std::vector<int> values;
    bool completed = false;
    Observer<int> Observer() {
        return {.onNext = [this](int value) { values.push_back(value); }, .onCompleted = [this] { completed = true; }};
    }
};

TEST(Operators, TransformTheValuesOfOneStream) {
    struct Case {
        std::string name;
        std::function<Observable<int>(Observable<int>)> apply;
        std::vector<int> expected;
        // Set when the operator completes by itself, before the source does.
        bool completesEarly = false;
    };
    const std::vector<Case> cases = {
        {"Select", [](Observable<int> s) { return s.Select([](int v) { return v * 10; }); }, {10, 20, 30, 20, 40}},
        {"Where", [](Observable<int> s) { return s.Where([](int v) { return v % 2 == 0; }); }, {2, 2, 4}},
        {"Skip", [](Observable<int> s) { return s.Skip(2); }, {3, 2, 4}},
        {"First", [](Observable<int> s) { return s.First(); }, {1}, true},
        {"Pairwise",
         [](Observable<int> s) { return s.Pairwise().Select([](int previous, int v) { return previous * 10 + v; }); },
         {12, 23, 32, 24}},
        {"Pipe", [](Observable<int> s) { return s.Pipe([](Observable<int> in) { return in.Skip(4); }); }, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> source;
        Heard heard;
        Subscription s = c.apply(source.AsObservable()).Subscribe(heard.Observer());
        // Pairwise, for instance, sees (1,2), (2,3), (3,2), (2,4), which the selector turns into
        // 12, 23, 32, 24.
        for (int value : {1, 2, 3, 2, 4}) source.OnNext(value);
        EXPECT_EQ(heard.values, c.expected);
        EXPECT_EQ(heard.completed, c.completesEarly);
        EXPECT_EQ(source.HasObservers(), !c.completesEarly);  // First lets go of its source at once
        source.OnCompleted();
        EXPECT_TRUE(heard.completed);
    }
}

// The property delivers inside Subscribe, so First has already completed when Subscribe returns.
TEST(Operators, FirstOfAPropertyTakesTheCurrentValueAndLetsGo) {
    Property<int> level(3);
    Heard heard;
    Subscription s = level.AsObservable().First().Subscribe(heard.Observer());
    level.Set(4);
    EXPECT_EQ(heard.values, (std::vector<int>{3}));
    EXPECT_TRUE(heard.completed);
    Heard changes;
    // Skip(1) drops the current value 4, so First takes the next change, 5, and 6 is no longer
    // heard.
    Subscription next = level.AsObservable().Skip(1).First().Subscribe(changes.Observer());
    level.Set(5);
    level.Set(6);
    EXPECT_EQ(changes.values, (std::vector<int>{5}));
}

// The 7 comes first because the property delivers while Merge subscribes, before either subject
// has sent anything.
TEST(Operators, MergeInterleavesAndCompletesWhenAllHave) {
    Subject<int> a, b;
    Property<int> c(7);
    Heard heard;
    Subscription s = Merge(a, b, c).Subscribe(heard.Observer());
    a.OnNext(1);
    b.OnNext(2);
    c.Set(3);
    a.OnCompleted();
    b.OnCompleted();
    EXPECT_EQ(heard.values, (std::vector<int>{7, 1, 2, 3}));
    // The property c is still alive and has not completed, which keeps the merged stream open.
    EXPECT_FALSE(heard.completed);
    s.Dispose();
    EXPECT_FALSE(a.HasObservers() || b.HasObservers());
}

TEST(Operators, SwitchFollowsTheLatestStreamOnly) {
    Subject<Observable<int>> sources;
    Property<int> first(1), second(10);
    Heard heard;
    Subscription s = Switch(sources.AsObservable()).Subscribe(heard.Observer());
    sources.OnNext(first.AsObservable());
    first.Set(2);
    sources.OnNext(second.AsObservable());
    // No longer followed since second took over, so 3 is not heard.
    first.Set(3);
    second.Set(20);
    EXPECT_EQ(heard.values, (std::vector<int>{1, 2, 10, 20}));
    sources.OnCompleted();
    EXPECT_FALSE(heard.completed);  // the followed stream still runs
    s.Dispose();
    second.Set(30);
    EXPECT_EQ(heard.values.size(), 4u);
}

// The opposite order to the previous test: the inner stream ends first, and the result waits for
// the outer one, which could still bring another stream.
TEST(Operators, SwitchCompletesWhenOuterAndCurrentInnerHave) {
    Subject<Observable<int>> sources;
    Subject<int> inner;
    Heard heard;
    Subscription s = Switch(sources.AsObservable()).Subscribe(heard.Observer());
    sources.OnNext(inner.AsObservable());
    inner.OnCompleted();
    EXPECT_FALSE(heard.completed);
    sources.OnCompleted();
    EXPECT_TRUE(heard.completed);
}

// Price and name have values from the start, but gold is a subject and holds back the first result
// until it sends 5. Then 5 against 10 is "sword no", a price of 5 gives "sword yes", and the new
// name gives "shield yes".
TEST(Operators, CombineLatestWaitsForEverySourceThenEmitsOnEachChange) {
    Subject<int> gold;
    Property<int> price(10);
    Property<std::string> name("sword");
    std::vector<std::string> heard;
    Subscription s =
        CombineLatest(gold, price, name)
            .Where([](int g, int p, const std::string&) { return g >= 0 && p > 0; })
            .Subscribe([&](int g, int p, const std::string& n) { heard.push_back(n + (g >= p ? " yes" : " no")); });
    EXPECT_TRUE(heard.empty());
    gold.OnNext(5);
    price.Set(5);
    name.Set("shield");
    EXPECT_EQ(heard, (std::vector<std::string>{"sword no", "sword yes", "shield yes"}));
}

}  // namespace
}  // namespace px::rx
