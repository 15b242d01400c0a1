/*
 * Estimates a ship's damage per second by testing the runtime type of its configuration and
 * combining the stats of that kind, read through the caller's functions. Two companions use the
 * same type tests to tell whether a ship has an estimate and which item goes with it. The three
 * chains must stay in step, so a new damaging kind needs a branch in each unless the general
 * attack branch suits it.
 */
#include "game/domain/level_upgrades/damage_estimate.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "game/domain/ids/processing_pipeline_ids.h"

namespace px::level_upgrades {

namespace {

using Ids = ids::ProcessingPipelineIds;

// Live rounds each side to 32 bits before adding: 16777216 + 1 stays 16777216, where Exact gives
// 16777217.
BigDouble Sum(const BigDouble& a, const BigDouble& b, EstimatePrecision precision) {
    if (precision == EstimatePrecision::Exact) return a + b;
    return BigDouble(static_cast<float>(a.ToDouble()) + static_cast<float>(b.ToDouble()));
}

}  // namespace

BigDouble EstimateDps(const ships::BuildingConfig& config, const StatReader& stat, const CountReader& count,
                      EstimatePrecision precision) {
    // The pointer form of dynamic_cast gives null for another kind, so the tests fall through to
    // the next. With 3 attackers, damage 10 and 2 ticks per second the result is 60.
    if (dynamic_cast<const ships::MissionControlConfig*>(&config)) {
        return BigDouble(count("orbiting-attackers")) *
               (stat(Ids::ExtractorDamage) * stat(Ids::ExtractorTicksPerSecond));
    }
    if (dynamic_cast<const ships::RocketHubBuildingConfig*>(&config)) {
        return stat(Ids::RocketHubTicksPerSecond) * stat(Ids::RocketHubDamage);
    }
    if (dynamic_cast<const ships::DroneHubBuildingConfig*>(&config)) {
        const BigDouble spawns = stat(Ids::AttackerDroneAnomalySpawnsPerAttackDuration);
        const BigDouble duration = stat(Ids::AttackerDroneAttackDurationSeconds);
        const BigDouble cooldown = stat(Ids::AttackerDroneAttackCooldownSeconds);
        BigDouble rate;
        if (precision == EstimatePrecision::Exact) {
            rate = spawns / (duration + cooldown);
        } else {
            // With 3 spawns, 4 s of attack and 2 s of cooldown the rate is 0.5; 10 drones at
            // weakspot damage 8 then give 40.
            rate = BigDouble(static_cast<float>(spawns.ToDouble()) /
                             (static_cast<float>(duration.ToDouble()) + static_cast<float>(cooldown.ToDouble())));
        }
        return BigDouble(count("attacker-drones")) * (rate * stat(Ids::WeakspotDamage));
    }
    if (dynamic_cast<const ships::AsteroidDrillBuildingConfig*>(&config)) {
        // The damage of a whole attack is spread over attack plus cooldown: 6 × 10 ÷ (3 + 2) = 12.
        return (stat(Ids::AsteroidDrillDamage) * stat(Ids::AsteroidDrillTicksPerAttackDuration)) /
               Sum(stat(Ids::AsteroidDrillAttackDuration), stat(Ids::AsteroidDrillCooldownDuration), precision);
    }
    if (dynamic_cast<const ships::KineticStrikerBuildingConfig*>(&config)) {
        // The damage counts five times per cycle: 10 × 5 ÷ (1 + 4) = 10.
        return (stat(Ids::KineticStrikerDamage) * BigDouble(5)) /
               Sum(stat(Ids::KineticStrikerAttackDuration), stat(Ids::KineticStrikerReloadTime), precision);
    }
    // Tested last, so a kind with a branch above uses that one even if it is also an attack
    // configuration.
    if (dynamic_cast<const ships::AttackBuildingConfig*>(&config)) {
        const std::string& id = config.id;
        return (stat(Ids::GetAttackBuildingDamagePerAttackId(id)) *
                stat(Ids::GetAttackBuildingAttacksPerAttackDurationId(id))) /
               Sum(stat(Ids::GetAttackBuildingAttackDurationId(id)), stat(Ids::GetAttackBuildingCooldownDurationId(id)),
                   precision);
    }
    throw std::out_of_range(std::string("Unsupported building config type: ") + typeid(config).name());
}

// Lets a caller ask before EstimateDps, which throws for the kinds refused here.
bool HasDpsEstimate(const ships::BuildingConfig& config) {
    return dynamic_cast<const ships::MissionControlConfig*>(&config) ||
           dynamic_cast<const ships::RocketHubBuildingConfig*>(&config) ||
           dynamic_cast<const ships::DroneHubBuildingConfig*>(&config) ||
           dynamic_cast<const ships::AsteroidDrillBuildingConfig*>(&config) ||
           dynamic_cast<const ships::KineticStrikerBuildingConfig*>(&config) ||
           dynamic_cast<const ships::AttackBuildingConfig*>(&config);
}

// Of these items EstimateDps counts only "orbiting-attackers" and "attacker-drones"; the others
// can move an estimate only through the stats.
std::string_view EstimateWorkerItemId(const ships::BuildingConfig& config) {
    if (dynamic_cast<const ships::MissionControlConfig*>(&config)) return "orbiting-attackers";
    if (dynamic_cast<const ships::RocketHubBuildingConfig*>(&config)) return "rocket-hub-engineer";
    if (dynamic_cast<const ships::DroneHubBuildingConfig*>(&config)) return "attacker-drones";
    if (dynamic_cast<const ships::AsteroidDrillBuildingConfig*>(&config)) return "asteroid-drill-driller";
    if (dynamic_cast<const ships::KineticStrikerBuildingConfig*>(&config)) return "kinetic-striker-reloader";
    // The view may refer to the configuration's own text, so the configuration must outlive it.
    if (const auto* attack = dynamic_cast<const ships::AttackBuildingConfig*>(&config))
        return attack->unitInventoryItemId;
    return {};
}

}  // namespace px::level_upgrades
