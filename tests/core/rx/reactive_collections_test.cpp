/*
 * Drives ReactiveList and ReactiveDictionary through edits and checks the exact sequence of
 * notifications each edit produces. An Events recorder subscribes to a collection's streams and
 * turns every notification into one line of text, so a test edits, calls Take, and compares the
 * lines in order. Refused edits are checked the same way, by the absence of lines.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rx/reactive_dictionary.h"
#include "core/rx/reactive_list.h"

namespace px::rx {
namespace {

template <typename Collection>
class Events {
public:
    // The handlers capture this, so an Events must stay where it was built: a copied or moved one
    // would leave them writing to the old object.
    explicit Events(const Collection& collection) {
        bag_ += collection.ObserveAdd().Subscribe([this](const auto& e) { this->Log("add", e); });
        bag_ += collection.ObserveRemove().Subscribe([this](const auto& e) { this->Log("remove", e); });
        bag_ += collection.ObserveReplace().Subscribe([this](const auto& e) { this->Log("replace", e); });
        bag_ += collection.ObserveReset().Subscribe([this] { lines.push_back("reset"); });
        bag_ += collection.ObserveCountChanged().Subscribe([this](size_t n) { lines.push_back("count " + Text(n)); });
        // Checked at compile time: for a collection without ObserveMove the branch is discarded,
        // so the class still compiles for it.
        if constexpr (requires { collection.ObserveMove(); }) {
            bag_ += collection.ObserveMove().Subscribe([this](const ListMove<std::string>& e) {
                lines.push_back("move " + Text(e.oldIndex) + ">" + Text(e.newIndex) + " " + e.value);
            });
        }
    }
    // Hands over the log and leaves it empty, so each comparison covers only what happened since
    // the previous Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;

private:
    static std::string Text(size_t n) { return std::to_string(n); }
    static std::string Text(const std::string& s) { return s; }
    // Builds the line from whichever fields the event type has, in a fixed order: index, key,
    // value, then old>new. A list add gives "add 1 c", a dictionary add "add b bolt", and a list
    // replace "replace 0 a>A".
    template <typename E>
    void Log(const char* kind, const E& e) {
        std::string line = kind;
        if constexpr (requires { e.index; }) line += " " + Text(e.index);
        if constexpr (requires { e.key; }) line += " " + Text(e.key);
        if constexpr (requires { e.value; }) line += " " + Text(e.value);
        if constexpr (requires { e.oldValue; }) line += " " + Text(e.oldValue) + ">" + Text(e.newValue);
        lines.push_back(line);
    }
    // Declared after lines, so it is destroyed before the vector its handlers append to.
    SubscriptionBag bag_;
};

using Lines = std::vector<std::string>;

TEST(ReactiveList, ReportsEachChangeAfterMakingIt) {
    ReactiveList<std::string> list({"a"});
    Events events(list);
    std::vector<std::string> seenInside;
    // Copies the list from inside the handler. The copy made for the insert of "b" already holds
    // "b", which proves that the change comes before the notification.
    Subscription inside =
        list.ObserveAdd().Subscribe([&](const ListAdd<std::string>&) { seenInside.assign(list.begin(), list.end()); });
    list.Add("c");
    list.Insert(1, "b");
    EXPECT_EQ(events.Take(), (Lines{"add 1 c", "count 2", "add 1 b", "count 3"}));
    EXPECT_EQ(seenInside, (Lines{"a", "b", "c"}));
    list.Set(0, "A");
    // The list goes from A b c to b c A, so the Remove that follows finds "b" at index 0. Replace
    // and move leave the size alone and produce no count line.
    list.Move(0, 2);
    EXPECT_TRUE(list.Remove("b"));
    // A value that is not in the list gives false and adds nothing to the log compared next.
    EXPECT_FALSE(list.Remove("zzz"));
    EXPECT_EQ(events.Take(), (Lines{"replace 0 a>A", "move 0>2 A", "remove 0 b", "count 2"}));
    EXPECT_EQ((Lines(list.begin(), list.end())), (Lines{"c", "A"}));
    EXPECT_EQ(list.IndexOf("A"), 1u);
    list.Clear();
    EXPECT_EQ(events.Take(), (Lines{"reset", "count 0"}));
}

TEST(ReactiveList, BadIndexThrowsAndChangesNothing) {
    ReactiveList<std::string> list({"a", "b"});
    Events events(list);
    EXPECT_THROW(list.Insert(3, "x"), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(list.Set(2, "x"), std::out_of_range);
    EXPECT_THROW(list.Move(0, 2), std::out_of_range);
    EXPECT_THROW((void)list.At(2), std::out_of_range);
    // Notifications are checked as well as the count, since a method could report a change before
    // finding the index bad.
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(list.Count(), 2u);
}

TEST(ReactiveList, CountStreamCanStartWithTheCurrentCount) {
    ReactiveList<int> list({1, 2});
    std::vector<size_t> counts;
    // With true, the current count 2 arrives during Subscribe; the Add then brings 3.
    Subscription s = list.ObserveCountChanged(true).Subscribe([&](size_t n) { counts.push_back(n); });
    list.Add(3);
    EXPECT_EQ(counts, (std::vector<size_t>{2, 3}));
}

TEST(ReactiveDictionary, ReportsChangesAndIteratesInInsertionOrder) {
    ReactiveDictionary<std::string, std::string> ships;
    Events events(ships);
    ships.Add("b", "bolt");
    ships.Add("a", "arrow");
    ships.Set("b", "blade");
    // Set on a missing key is reported as an add, whereas the Set on "b" above it is reported as a
    // replace.
    ships.Set("c", "comet");
    // The duplicate key leaves "arrow" in place and puts no line between "count 3" and "remove b
    // blade".
    EXPECT_THROW(ships.Add("a", "again"), std::invalid_argument);
    EXPECT_EQ(ships.At("a"), "arrow");
    EXPECT_TRUE(ships.Remove("b"));
    EXPECT_FALSE(ships.Remove("b"));
    EXPECT_EQ(events.Take(), (Lines{"add b bolt", "count 1", "add a arrow", "count 2", "replace b bolt>blade",
                                    "add c comet", "count 3", "remove b blade", "count 2"}));
    Lines order;
    for (const auto& [key, value] : ships) order.push_back(key + "=" + value);
    EXPECT_EQ(order, (Lines{"a=arrow", "c=comet"}));
    // A missing key can be probed with Find, which gives null, while At throws.
    EXPECT_EQ(ships.Find("b"), nullptr);
    EXPECT_THROW((void)ships.At("b"), std::out_of_range);
    ships.Clear();
    EXPECT_EQ(events.Take(), (Lines{"reset", "count 0"}));
}

}  // namespace
}  // namespace px::rx
