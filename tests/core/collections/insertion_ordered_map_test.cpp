/*
 * Checks that the map iterates in the order in which keys were first inserted, whatever is erased,
 * reassigned, copied or moved in between. The Keys helper reads that order by iterating, and the
 * tests compare it with a literal list.
 */
#include "core/collections/insertion_ordered_map.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace px {
namespace {

template <typename Map>
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

using Keys_ = std::vector<std::string>;

TEST(InsertionOrderedMap, KeepsInsertionOrderThroughErasesAndReassignments) {
    InsertionOrderedMap<std::string, int> map;
    for (const char* key : {"d", "b", "a", "c"}) EXPECT_TRUE(map.TryAdd(key, 1));
    EXPECT_FALSE(map.TryAdd("b", 99));
    // Assigning to an existing key keeps its place: d stays first.
    map.InsertOrAssign("d", 4);
    EXPECT_TRUE(map.Erase("b"));
    EXPECT_FALSE(map.Erase("b"));
    // The missing key is created at the end with 0, then raised to 5.
    map["e"] += 5;
    EXPECT_EQ(Keys(map), (Keys_{"d", "a", "c", "e"}));
    EXPECT_EQ(map.At("d"), 4);
    EXPECT_EQ(map.At("e"), 5);
    EXPECT_EQ(*map.Find("a"), 1);
    EXPECT_EQ(map.Find("b"), nullptr);
    EXPECT_THROW((void)map.At("b"), std::out_of_range);
    EXPECT_EQ(map.Count(), 4u);
}

TEST(InsertionOrderedMap, ErasingWhileIteratingAndCopyingStayConsistent) {
    InsertionOrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    int& kept = map.At("d");
    // Erase returns the iterator after the removed entry, so the loop advances only when it keeps
    // one. The odd values a and c go; b and d stay.
    for (auto it = map.begin(); it != map.end();) it = it->second % 2 ? map.Erase(it) : std::next(it);
    EXPECT_EQ(Keys(map), (Keys_{"b", "d"}));
    EXPECT_EQ(kept, 4);  // references to other entries survive erasure

    InsertionOrderedMap<std::string, int> copy = map;
    copy.Erase("b");
    // A key that was erased and added again counts as new and goes to the end. The original map is
    // untouched, in its order as well as in the value of b.
    copy.TryAdd("b", 7);
    EXPECT_EQ(Keys(map), (Keys_{"b", "d"}));
    EXPECT_EQ(Keys(copy), (Keys_{"d", "b"}));
    EXPECT_EQ(map.At("b"), 2);
}

TEST(InsertionOrderedMap, NestsAsAMapOfMaps) {
    InsertionOrderedMap<std::string, InsertionOrderedMap<std::string, int>> bindings;
    bindings["stat"].TryAdd("damage", 1);
    bindings["ship"].TryAdd("first", 2);
    // Finds the inner map made two lines earlier instead of creating another, so "stat" keeps its
    // place before "ship".
    bindings["stat"].TryAdd("speed", 3);
    EXPECT_EQ(Keys(bindings), (Keys_{"stat", "ship"}));
    EXPECT_EQ(Keys(bindings.At("stat")), (Keys_{"damage", "speed"}));
    auto moved = std::move(bindings);
    EXPECT_EQ(moved.At("ship").At("first"), 2);
}

}  // namespace
}  // namespace px
