/*
 * Feeds values to a ValueWatch and checks that ordinary ones pass and that each name keeps its
 * first fault, with the time it was seen.
 */
#include "value_watch.h"

#include <limits>

#include <gtest/gtest.h>

namespace px::pacing {
namespace {

TEST(ValueWatchTest, NamesTheFirstFaultOfEachValue) {
    ValueWatch watch;
    // A large number is no fault: 1e400 is beyond a double but finite as a BigDouble.
    watch.Check("shards", BigDouble(1, 400), 10);
    watch.Check("hard-currency", 20, 10);
    watch.Check("tap", 0.5, 10);
    EXPECT_TRUE(watch.Faults().empty());

    watch.Check("shards", BigDouble::NaN(), 60);
    // Shards are already reported as NaN at 1:00, so this later fault must not replace that entry.
    watch.Check("shards", BigDouble(-1), 120);
    watch.Check("dps", BigDouble::PositiveInfinity(), 60);
    watch.Check("energy", -0.25, 60);
    watch.Check("hard-currency", ValueWatch::IntLimit + 1, 90);
    watch.Check("singularity", -3, 90);
    const std::map<std::string, std::string> expected = {
        {"dps", "dps is infinite at 1:00"},
        {"energy", "energy is negative (-0.25) at 1:00"},
        {"hard-currency", "hard-currency nears the int limit (1073741824) at 1:30"},
        {"shards", "shards is NaN at 1:00"},
        {"singularity", "singularity is negative (-3) at 1:30"},
    };
    EXPECT_EQ(watch.Faults(), expected);
}

}  // namespace
}  // namespace px::pacing
