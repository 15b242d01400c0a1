/*
 * Checks weighted drawing: proportions, shared lists, rounding at the top of the range, the
 * default random source and pools that cannot draw. Most tests go through Tally, which draws
 * repeatedly from a generator with a fixed seed, so the counts are the same on every run. A pool
 * with nothing to draw throws std::runtime_error out of Draw, and Tally lets it pass.
 */
#include "common/weighted_pools/weighted_item_pool.h"

#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/runtime.h"

namespace px::weighted_pools {
namespace {

using Pool = WeightedItemPool<std::string>;

// Items that were not drawn have no entry, so at() on the result throws for them and contains()
// tells whether an item came up at all.
std::map<std::string, int> Tally(const Pool& pool, int draws) {
    Random random(1);
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[pool.Draw(random)];
    return counts;
}

// The weights sum to 4, so of 8000 draws A expects 8000 * 1/4 = 2000 and B 6000.
TEST(WeightedItemPool, DrawsInProportionToTheWeights) {
    Pool pool;
    pool.Add({"A", 1});
    pool.Add({"B", 3});
    pool.Add({"never", 0});
    const auto counts = Tally(pool, 8000);
    EXPECT_NEAR(counts.at("A"), 2000, 200);
    EXPECT_NEAR(counts.at("B"), 6000, 200);
    EXPECT_FALSE(counts.contains("never"));
}

TEST(WeightedItemPool, ListsStayWithTheirOwnersAndAreReadAtEachDraw) {
    Pool pool;
    auto list = std::make_shared<WeightedItemList<std::string>>();
    list->push_back({"A", 1});
    pool.Add(list);
    EXPECT_EQ(Tally(pool, 10).at("A"), 10);
    // The pool sees this without being told. B now has 1000 of 1001 parts, hence more than 90 of
    // 100 draws.
    list->push_back({"B", 1000});
    EXPECT_GT(Tally(pool, 100).at("B"), 90);
    pool.Remove(list);
    pool.Add({"C", 1});
    pool.Remove({"C", 2});  // another weight: not that item
    EXPECT_EQ(Tally(pool, 10).at("C"), 10);
    pool.Remove({"C", 1});
    EXPECT_THROW(Tally(pool, 1), std::runtime_error);
    pool.Add({"D", 1});
    pool.Clear();
    EXPECT_THROW(Tally(pool, 1), std::runtime_error);
}

TEST(WeightedItemPool, ADrawOfTheWholeTotalNeverFails) {
    // This seed's first draw is exactly 1, so r is the whole total. In floats 1e8 + 5 sums to 100000008, and
    // walking down from it leaves 3 after the last item: that draw goes to the last item of positive weight.
    constexpr uint64_t TopSeed = 19333426;
    ASSERT_EQ(Random(TopSeed).Value01(), 1.0f);
    Pool pool;
    pool.Add({"big", 1e8f});
    pool.Add({"small", 5});
    // Placed last on purpose: a fallback to simply the last item would return "zero", which must
    // not be drawn.
    pool.Add({"zero", 0});
    Random random(TopSeed);
    EXPECT_EQ(pool.Draw(random), "small");
}

// Draw() without an argument needs a runtime with a random source and throws std::logic_error
// otherwise.
TEST(WeightedItemPool, DrawsFromTheInstalledRandomSource) {
    Pool pool;
    pool.Add({"A", 1});
    pool.Add({"B", 1});
    EXPECT_THROW((void)pool.Draw(), std::logic_error);
    Random installed(7);
    const RuntimeScope runtime(Runtime{.random = &installed});
    Random same(7);
    // Both generators start from seed 7 and advance once per comparison, so they stay in step
    // whichever operand is evaluated first.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pool.Draw(), pool.Draw(same));
}

// With a total of 0 the first item is drawn each time; a lone negative weight yields no item and
// throws.
TEST(WeightedItemPool, WithoutPositiveWeightsOnlyAnExactZeroDraws) {
    Pool pool;
    pool.Add({"A", 0});
    pool.Add({"B", 0});
    EXPECT_EQ(Tally(pool, 5).at("A"), 5);
    Pool negative;
    negative.Add({"A", -1});
    try {
        Tally(negative, 1);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "WeightedItemPool.Draw() failed to draw an item.");
    }
}

}  // namespace
}  // namespace px::weighted_pools
