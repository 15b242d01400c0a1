/*
 * Checks the damage per second estimated for each kind of ship from its config type, a stat reader
 * and a count reader. The fixture backs both readers with plain maps, so a test states just the
 * numbers its formula needs. A second test separates the default estimate, which adds durations as
 * floats, from the exact one.
 */
#include "game/domain/level_upgrades/damage_estimate.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace px::level_upgrades {
namespace {

// The readers capture this fixture, so it must outlive them. An id that is not in the maps reads
// as zero. The transparent std::less<> lets find take a string_view without building a string.
struct Fixture {
    std::map<std::string, double, std::less<>> stats;
    std::map<std::string, int32_t, std::less<>> counts;

    StatReader Stats() const {
        return [this](std::string_view id) {
            auto found = stats.find(id);
            return found == stats.end() ? BigDouble::Zero() : BigDouble(found->second);
        };
    }
    CountReader Counts() const {
        return [this](std::string_view id) {
            auto found = counts.find(id);
            return found == counts.end() ? 0 : found->second;
        };
    }
};

TEST(DamageEstimateTest, EachShipKindHasItsFormula) {
    Fixture f;
    f.stats = {{"KineticStrikerDamage", 10},
               {"KineticStrikerAttackDuration", 1.5},
               {"KineticStrikerReloadTime", 0.5},
               {"RocketHubTicksPerSecond", 2},
               {"RocketHubDamage", 7},
               {"OrbitingAttackerDamage", 3},
               {"OrbitingAttackerTicksPerSecond", 2},
               {"AsteroidDrillDamage", 6},
               {"AsteroidDrillTicksPerAttackDuration", 4},
               {"AsteroidDrillAttackDuration", 2},
               {"AsteroidDrillCooldownDuration", 1},
               {"LaserBuilding-DamagePerAttack", 2.5},
               {"LaserBuilding-AttacksPerAttackDuration", 4},
               {"LaserBuilding-AttackDuration", 2},
               {"LaserBuilding-CooldownDuration", 3},
               {"AttackerDroneAnomalySpawnsPerAttackDuration", 3},
               {"AttackerDroneAttackDurationSeconds", 1},
               {"AttackerDroneAttackCooldownSeconds", 2},
               {"WeakspotDamage", 4}};
    f.counts = {{"orbiting-attackers", 5}, {"attacker-drones", 2}};

    ships::KineticStrikerBuildingConfig striker;
    // 5 * 10 damage / (1.5 + 0.5) s = 25.
    EXPECT_NEAR(EstimateDps(striker, f.Stats(), f.Counts()).ToDouble(), 25, 1e-9);
    ships::RocketHubBuildingConfig rockets;
    EXPECT_NEAR(EstimateDps(rockets, f.Stats(), f.Counts()).ToDouble(), 14, 1e-9);
    ships::MissionControlConfig mothership;
    // 5 attackers * 3 damage * 2 ticks a second = 30.
    EXPECT_NEAR(EstimateDps(mothership, f.Stats(), f.Counts()).ToDouble(), 30, 1e-9);
    ships::AsteroidDrillBuildingConfig drill;
    // 6 damage * 4 ticks / (2 + 1) s = 8; the cooldown counts towards the cycle.
    EXPECT_NEAR(EstimateDps(drill, f.Stats(), f.Counts()).ToDouble(), 8, 1e-9);
    ships::AttackBuildingConfig laser;
    // The generic attack building has its id put in front of the stat names, so the id must be set
    // first: 2.5 * 4 / (2 + 3) = 2.
    laser.id = "LaserBuilding";
    EXPECT_NEAR(EstimateDps(laser, f.Stats(), f.Counts()).ToDouble(), 2, 1e-9);
    ships::DroneHubBuildingConfig drones;
    // 2 drones * 3 spawns * 4 damage / (1 + 2) s = 8. The default precision below gets a wider
    // tolerance.
    EXPECT_NEAR(EstimateDps(drones, f.Stats(), f.Counts(), EstimatePrecision::Exact).ToDouble(), 8, 1e-9);
    EXPECT_NEAR(EstimateDps(drones, f.Stats(), f.Counts()).ToDouble(), 8, 1e-6);

    // A config type without a damage formula throws instead of estimating zero.
    ships::SanctuaryBuildingConfig sanctuary;
    EXPECT_THROW(EstimateDps(sanctuary, f.Stats(), f.Counts()), std::out_of_range);
}

TEST(DamageEstimateTest, LiveDurationsAreSummedInFloats) {
    Fixture f;
    f.stats = {{"KineticStrikerDamage", 1}, {"KineticStrikerAttackDuration", 0.1}, {"KineticStrikerReloadTime", 0.2}};
    ships::KineticStrikerBuildingConfig striker;
    const double live = EstimateDps(striker, f.Stats(), f.Counts()).ToDouble();
    const double exact = EstimateDps(striker, f.Stats(), f.Counts(), EstimatePrecision::Exact).ToDouble();
    // 0.1f + 0.2f is about 0.3000000119, which puts the live result some 6.6e-7 below the exact
    // one. That is well above the 1e-7 demanded next, so the two modes cannot be swapped
    // unnoticed.
    EXPECT_NEAR(live, 5.0 / static_cast<double>(0.1f + 0.2f), 1e-9);
    EXPECT_GT(std::abs(live - exact), 1e-7);
}

}  // namespace
}  // namespace px::level_upgrades
