/*
 * Checks how damage per second is derived from the hits an attacks controller deals, for each
 * configured stat and for a total. A test adds hits, ticks the attacks controller and then the
 * provider, and reads the rate after that. The rate is the damage within a ten-second window
 * divided by the window's age, which has a lower bound so that the first tick gives a finite
 * number.
 */
#include "game/domain/damage_statistics/damage_stat_provider.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "../battle_test_support.h"

namespace px::damage_statistics {
namespace {

class DamageStatProviderTest : public ::testing::Test {
protected:
    DamageStatProviderTest() { provider.Initialize(); }

    // The frame's hits, then the provider's tick, as in the game's tick order.
    void Frame(float dt, const char* source = nullptr, double damage = 0) {
        // Without a source the frame deals no damage and only moves time on.
        if (source != nullptr) attacks->Add(source, attacks::AttackType::None, BigDouble(damage), 0.0f, Vec2(0, 0));
        attacks->Tick(dt);
        provider.Tick(dt);
    }
    double PerSecond(std::string_view id) const { return provider.GetDamagePerSecond(id).Value().ToDouble(); }

    std::shared_ptr<battle_testing::FakeTarget> target = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<attacks::AttacksController> attacks = battle_testing::MakeAttacks(target);
    // Only two stats are configured; "Total" is added by the provider itself, as the list in the
    // error text below shows.
    DamageStatProvider provider{{.damageStats = {{"TapDamage", "tap"}, {"LaserBuilding", "laser"}}}, attacks};
};

TEST_F(DamageStatProviderTest, TheFirstTickDividesByTheFloorOfTheAge) {
    Frame(0.1f, "LaserBuilding", 3);

    // 3 damage gives 300 per second, so the divisor is 0.01 seconds and not the 0.1 of the tick.
    EXPECT_NEAR(PerSecond("LaserBuilding"), 300, 1e-3);
    EXPECT_NEAR(PerSecond("Total"), 300, 1e-3);
}

TEST_F(DamageStatProviderTest, TheWindowHoldsTenSecondsOfTickTime) {
    Frame(1, "LaserBuilding", 20);
    // The age counts from the first frame, which held the hit: five more ticks make it 5 seconds,
    // not 6, hence 20 / 5 = 4.
    for (int i = 0; i < 5; ++i) Frame(1);
    EXPECT_NEAR(PerSecond("LaserBuilding"), 20.0 / 5, 1e-9);

    for (int i = 0; i < 5; ++i) Frame(1);
    EXPECT_NEAR(PerSecond("LaserBuilding"), 20.0 / 10, 1e-9) << "exactly ten seconds old is still inside";
    Frame(1);
    EXPECT_NEAR(PerSecond("LaserBuilding"), 0, 1e-9) << "the damaging frame is now more than ten seconds old";
}

TEST_F(DamageStatProviderTest, TheWindowStillMovesAfterDaysOfPlay) {
    // A week in, a frame is far below a float's step at that size: the old entries must still leave the window.
    Frame(7 * 24 * 3600);
    // After 604800 seconds neighbouring floats are 0.0625 apart, so adding 1/60 to a float clock
    // would leave it unchanged. Twenty seconds of one damage per frame must come out near 60 per
    // second.
    for (int i = 0; i < 20 * 60; ++i) Frame(1.0f / 60, "LaserBuilding", 1);

    EXPECT_NEAR(PerSecond("LaserBuilding"), 60, 0.5);
}

TEST_F(DamageStatProviderTest, TapsCountForThemselvesButNeverInTotal) {
    Frame(0.5f, "TapDamage", 10);

    EXPECT_GT(PerSecond("TapDamage"), 0);
    EXPECT_DOUBLE_EQ(PerSecond("Total"), 0);
}

TEST_F(DamageStatProviderTest, UnknownIdsAndSourcesFail) {
    try {
        (void)provider.GetDamagePerSecond("Rocket");
        FAIL() << "Rocket is no stat";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "No damage stat found with id Rocket. Available stats: TapDamage, LaserBuilding, "
                     "Total");
    }
    // Add accepts the unconfigured source; the failure comes when the tick deals the hit.
    attacks->Add("Weakspot", attacks::AttackType::Anomaly, BigDouble(1.0), 0.0f, Vec2(0, 0));
    EXPECT_THROW(attacks->Tick(0), std::out_of_range);
}

TEST(DamageStatConfigTest, AnIdConfiguredTwiceOrNamedTotalIsRefused) {
    auto attacks = battle_testing::MakeAttacks(nullptr);
    // Both configurations are refused in the constructor, before Initialize could run. "Total" is
    // taken by the provider's own sum.
    EXPECT_THROW(DamageStatProvider({.damageStats = {{"Weakspot", ""}, {"Weakspot", ""}}}, attacks),
                 std::invalid_argument);
    EXPECT_THROW(DamageStatProvider({.damageStats = {{"Total", ""}}}, attacks), std::invalid_argument);
}

}  // namespace
}  // namespace px::damage_statistics
