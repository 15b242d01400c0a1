/*
 * Checks that the generator is reproducible for a seed and that its ranges respect their bounds.
 * Both tests use fixed seeds, so the statistical limits give the same verdict on every run.
 */
#include "core/random/random.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(Random, TheSameSeedGivesTheSameSequenceEverywhere) {
    Random a(42);
    Random b(42);
    Random other(43);
    std::array<uint32_t, 4> first{};
    int differing = 0;
    for (uint32_t& value : first) {
        value = a.NextUInt32();
        EXPECT_EQ(b.NextUInt32(), value);
        differing += other.NextUInt32() != value;
    }
    EXPECT_EQ(differing, 4);
    // Pinned, so that a change of generator or seeding, which would change every saved game's replay, is seen.
    EXPECT_EQ(first, (std::array<uint32_t, 4>{0x69E85A2Au, 0xF843FAD0u, 0x0105185Fu, 0x8A1F1EA6u}));
}

// Integer ranges exclude the upper bound, float ranges may reach it.
TEST(Random, RangesStayInsideTheirBounds) {
    Random random(7);
    std::array<int, 5> seen{};
    float low = 1;
    float high = 0;
    for (int i = 0; i < 20000; ++i) {
        const int32_t value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        // Shifts -2..2 to the indexes 0..4. Five equally likely values over 20000 draws give about
        // 4000 each.
        ++seen[static_cast<size_t>(value + 2)];
        const float f = random.Range(1.05f, 1.2f);
        ASSERT_GE(f, 1.05f);
        ASSERT_LE(f, 1.2f);
        const float unit = random.Value01();
        low = std::min(low, unit);
        high = std::max(high, unit);
    }
    for (int count : seen) EXPECT_NEAR(count, 4000, 300);
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.Range(5, -1), 5);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    // The width of this range, 2^32 - 1, does not fit in int32_t.
    const int32_t wide = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

}  // namespace
}  // namespace px
