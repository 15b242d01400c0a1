/*
 * Launches groups of icons at a fixed point or a scene node, steps the world and checks how their
 * arrivals are reported. Each arrival goes to the handler given to its launch, if there is one,
 * and to the shared Arrivals stream, which the fixture records. With the fixture's settings a
 * flight lasts from 0.8 to 1.1 seconds (a 0.3 burst, then 0.5 to 0.8), and the waits in the tests
 * are chosen around that.
 */
#include "engine/particles/homing_icons.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/world/world_fixture.h"

namespace px::testing {
namespace {

using particles::HomingIcons;
using particles::HomingTarget;
using particles::IconArrival;

class HomingIconsTest : public ::testing::Test, public WorldFixture {
protected:
    // The body runs after the members are initialised, so the icons exist and the subscription is
    // in place for this first frame.
    HomingIconsTest() { Step(); }

    // Counts the reports of each icon, by launch and index.
    std::map<std::pair<int, int>, int> reports;
    std::vector<IconArrival> arrivals;
    HomingIcons& icons = Kept().CreateRoot("Icons").Add<HomingIcons>(
        {.burstSpeed = {2, 5}, .burstSeconds = 0.3f, .flightSeconds = {0.5f, 0.8f}, .seed = 3});
    // Declared after reports and arrivals, which the callback writes to, so both are constructed
    // before it and outlive it.
    rx::Subscription subscription = icons.Arrivals().Subscribe([this](const IconArrival& arrival) {
        ++reports[{arrival.launch, arrival.index}];
        arrivals.push_back(arrival);
    });
};

TEST_F(HomingIconsTest, EveryIconArrivesOnItsTargetAndIsReportedOnce) {
    int handled = 0;
    const int launch = icons.Launch({0, 0}, 12, {.point = {3, 4}}, [&](const IconArrival& arrival) {
        ++handled;
        EXPECT_TRUE(arrival.reached);
    });
    const int other = icons.Launch({1, 1}, 3, {.point = {-2, 0}});
    // Still within the 0.3 second burst, so all 12 + 3 icons are under way.
    Seconds(0.2);
    EXPECT_EQ(icons.InFlight(), 15);
    Seconds(1.2);
    EXPECT_EQ(icons.InFlight(), 0);
    EXPECT_EQ(handled, 12);
    ASSERT_EQ(reports.size(), 15u);
    for (const auto& [key, count] : reports) EXPECT_EQ(count, 1) << key.first << "/" << key.second;
    // Remaining counts down within one launch, from 11 at its first arrival to 0 at its last. The
    // other launch may land in between and is left out of the count.
    int lastRemaining = 12;
    for (const IconArrival& arrival : arrivals) {
        if (arrival.launch != launch) {
            EXPECT_EQ(arrival.launch, other);
            continue;
        }
        EXPECT_EQ(arrival.remaining, lastRemaining - 1);
        lastRemaining = arrival.remaining;
    }
    EXPECT_EQ(lastRemaining, 0);
    // Extra time after the last landing would bring out a second report of the same icon.
    Seconds(0.5);
    EXPECT_EQ(arrivals.size(), 15u);
}

TEST_F(HomingIconsTest, ANarrowBurstThrowsEveryIconTowardsItsTarget) {
    // The arc is the full width in radians, centred on the direction to the target: about 1.57 is
    // 90 degrees, 45 to each side.
    HomingIcons& narrow = Kept().CreateRoot("Narrow").Add<HomingIcons>(
        {.burstSpeed = {2, 5}, .burstArc = 1.5707963f, .burstSeconds = 0.3f, .flightSeconds = {0.5f, 0.8f}, .seed = 3});
    narrow.Launch({0, 0}, 40, {.point = {0, 5}});
    // Looks while the burst still carries the icons. The factor 0.99 below leaves room for
    // rounding at the very edge of the arc.
    Seconds(0.1);
    ASSERT_EQ(narrow.Positions().size(), 40u);
    // Within 45 degrees of straight up: none drops below its source.
    for (const Vec2 position : narrow.Positions()) EXPECT_GT(position.y, std::abs(position.x) * 0.99f) << position.x;
}

TEST_F(HomingIconsTest, IconsMeetATargetThatMoves) {
    scene::Node& counter = Kept().CreateRoot("Counter");
    counter.SetLocalPosition({4, 4});
    icons.Launch({0, 0}, 8, {.node = counter});
    std::vector<Vec2> atArrival;
    // Notes where the counter stands at the moment of each report, as it moves again in the next
    // frame.
    const rx::Subscription positions =
        icons.Arrivals().Subscribe([&](const IconArrival&) { atArrival.push_back(counter.WorldPosition()); });
    for (int frame = 0; frame < 90; ++frame) {
        counter.SetLocalPosition({4 - 0.1f * static_cast<float>(frame), 4});
        Step();
    }
    EXPECT_EQ(icons.InFlight(), 0);
    ASSERT_EQ(arrivals.size(), 8u);
    for (const IconArrival& arrival : arrivals) EXPECT_TRUE(arrival.reached);
    // They arrived while the counter was moving, some frames apart.
    EXPECT_LT(atArrival.front().x, 4 - 0.1f * 30);
}

TEST_F(HomingIconsTest, ATargetDestroyedOnTheWayEndsItsIconsAsNotReached) {
    scene::Node& counter = Kept().CreateRoot("Counter");
    icons.Launch({0, 0}, 5, {.node = counter, .point = {1, 0}});
    icons.Launch({0, 0}, 2, {.point = {1, 1}});
    // Shorter than the quickest flight, so no icon has landed when the counter goes.
    Seconds(0.2);
    counter.Destroy();
    Seconds(0.1);
    Seconds(1.5);
    ASSERT_EQ(arrivals.size(), 7u);
    int lost = 0;
    for (const IconArrival& arrival : arrivals) lost += arrival.reached ? 0 : 1;
    // The lost icons are still reported, with reached false, and the two aimed at a plain point
    // land as usual: 5 + 2 = 7.
    EXPECT_EQ(lost, 5);
    EXPECT_EQ(icons.InFlight(), 0);
}

TEST_F(HomingIconsTest, DestroyingTheIconsNodeMidFlightEndsItsFlightsQuietly) {
    int handled = 0;
    icons.Launch({0, 0}, 6, {.point = {2, 2}}, [&](const IconArrival&) { ++handled; });
    Seconds(0.3);
    // Losing the icons' own node differs from losing a target: neither the handler nor the stream
    // hears of the flights that were cut short.
    icons.GetNode().Destroy();
    Seconds(1.5);
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(HomingIconsTest, AHandlerMayDestroyTheIconsOrLaunchMore) {
    int handled = 0;
    icons.Launch({0, 0}, 4, {.point = {1, 0}}, [&](const IconArrival& arrival) {
        ++handled;
        // Launches from inside a report, while the flights are being worked through. The new
        // launch has no handler, so the chain stops at 4 + 1 = 5 arrivals.
        if (arrival.index == 0) icons.Launch({0, 0}, 1, {.point = {0, 1}});
    });
    Seconds(2.5);
    EXPECT_EQ(arrivals.size(), 5u);

    // The first arrival destroys the component in the middle of its own report.
    icons.Launch({0, 0}, 3, {.point = {1, 0}}, [&](const IconArrival&) { icons.GetNode().Destroy(); });
    Seconds(1.5);
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(HomingIconsTest, DrawsEachIconInFlight) {
    icons.Launch({0, 0}, 3, {.point = {1, 0}});
    Step();
    // Four vertices for each of the three icons.
    EXPECT_EQ(list.Vertices().size(), 12u);
    // A launch of no icons is allowed and must leave nothing to draw.
    icons.Launch({0, 0}, 0, {.point = {1, 0}});
    Seconds(1.5);
    EXPECT_TRUE(list.Vertices().empty());
}

}  // namespace
}  // namespace px::testing
