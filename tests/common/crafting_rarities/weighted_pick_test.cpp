/*
 * Checks the mapping from a draw to an entry's index without any randomness: walking each draw
 * below the total must hit an entry exactly as often as its weight says.
 */
#include "common/crafting_rarities/weighted_pick.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace px::crafting_rarities {
namespace {

// How many of the draws 0 .. total - 1 land on each entry.
std::vector<int> CountPicks(const std::vector<int32_t>& weights) {
    std::vector<int> counts(weights.size(), 0);
    for (int64_t draw = 0; draw < TotalWeight(weights); ++draw) {
        const std::optional<size_t> picked = PickWeightedIndex(weights, draw);
        EXPECT_TRUE(picked.has_value()) << "draw " << draw;
        // EXPECT_TRUE does not end the function, so this guard keeps a failed pick from
        // dereferencing an empty optional.
        if (picked) ++counts[*picked];
    }
    return counts;
}

TEST(PickWeightedIndex, GivesEveryEntryExactlyItsWeightInDraws) {
    struct Case {
        std::vector<int32_t> weights;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{10, 10, 10, 10}, {10, 10, 10, 10}},
        // A last entry of weight 1 still drops; a first of weight 0 never does, nor a middle one.
        {{5, 3, 1}, {5, 3, 1}},
        {{0, 4, 0, 2}, {0, 4, 0, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(CountPicks(c.weights), c.expected);
}

TEST(PickWeightedIndex, BoundariesFallOnTheNextEntry) {
    // The entries cover the draws 0 to 9, 10 to 19, 20 to 29 and 30 to 39. So 10 already belongs
    // to the second, and 40, equal to the total, belongs to none.
    const std::vector<int32_t> weights{10, 10, 10, 10};
    EXPECT_EQ(PickWeightedIndex(weights, 9), 0u);
    EXPECT_EQ(PickWeightedIndex(weights, 10), 1u);
    EXPECT_EQ(PickWeightedIndex(weights, 39), 3u);
    EXPECT_EQ(PickWeightedIndex(weights, 40), std::nullopt);
}

TEST(PickWeightedIndex, ATotalOfZeroGivesTheFirstAndNoEntriesNothing) {
    // Draw 0 is not below a total of 0, yet it gives the first entry; only an empty list gives
    // nothing.
    EXPECT_EQ(PickWeightedIndex(std::vector<int32_t>{0, 0, 0}, 0), 0u);
    EXPECT_EQ(PickWeightedIndex(std::vector<int32_t>{}, 0), std::nullopt);
}

}  // namespace
}  // namespace px::crafting_rarities
