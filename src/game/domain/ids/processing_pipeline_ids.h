/*
 * Names the stats that producers and readers must agree on, as fixed ids and as ids built from
 * another id. The constants are views of string literals, so they stay valid for the whole run,
 * while the functions return a new string that the caller owns. The text is the key, not the
 * constant's name, and the two differ in places. EstimateDps and the income generators' builder
 * look stats up through these ids, so changing a text here changes which stat they ask for.
 */
#pragma once

#include <string>
#include <string_view>

namespace px::ids {

// Stat ids: the stats are created once at start-up and looked up by these.
struct ProcessingPipelineIds {
    static constexpr std::string_view GlobalIncome = "GlobalIncome";
    static constexpr std::string_view DamageIncome = "DamageIncome";
    static constexpr std::string_view TapDamageDpsPercentage = "TapDamageDpsPercentage";
    static constexpr std::string_view KnowledgeProduction = "KnowledgeProduction";
    static constexpr std::string_view EnergyProduction = "EnergyProduction";
    // The text starts with "OrbitingAttacker" while the constant says Extractor, so anything that
    // spells the id out needs the text. EstimateDps multiplies this by ExtractorTicksPerSecond and
    // by the count of "orbiting-attackers".
    static constexpr std::string_view ExtractorDamage = "OrbitingAttackerDamage";
    static constexpr std::string_view ExtractorTicksPerSecond = "OrbitingAttackerTicksPerSecond";
    // An amount per attack, not per second: EstimateDps divides it by attack duration plus
    // cooldown, so 6 spawns over 4 + 2 seconds count as 1 per second.
    static constexpr std::string_view AttackerDroneAnomalySpawnsPerAttackDuration =
        "AttackerDroneAnomalySpawnsPerAttackDuration";
    static constexpr std::string_view AttackerDroneAttackCooldownSeconds = "AttackerDroneAttackCooldownSeconds";
    static constexpr std::string_view AttackerDroneAttackDurationSeconds = "AttackerDroneAttackDurationSeconds";
    // Paired with a per-second rate, so the estimate is the plain product with
    // RocketHubTicksPerSecond and no duration or cooldown enters it.
    static constexpr std::string_view RocketHubDamage = "RocketHubDamage";
    static constexpr std::string_view RocketHubTicksPerSecond = "RocketHubTicksPerSecond";
    // The text has an extra "Damage" before "Percentage", as has that of
    // ExtractorEnergyGainPercentage.
    static constexpr std::string_view RocketKnowledgeGainPercentage = "RocketKnowledgeGainDamagePercentage";
    static constexpr std::string_view RocketDoubleExplosionChance = "RocketDoubleExplosionChance";
    static constexpr std::string_view RocketDoubleExplosionDamage = "RocketDoubleExplosionDamage";
    static constexpr std::string_view RocketOnHitPebbleCount = "RocketOnHitPebbleCount";
    static constexpr std::string_view RocketOnHitPebbleDamage = "RocketOnHitPebbleDamage";
    // Also the damage EstimateDps counts for each drone hub spawn.
    static constexpr std::string_view WeakspotDamage = "WeakspotDamage";
    static constexpr std::string_view WeakspotKnowledgeProductionPercentage = "WeakspotKnowledgeProductionPercentage";
    static constexpr std::string_view WeakspotEnergyProductionPercentage = "WeakspotEnergyProductionPercentage";
    static constexpr std::string_view WeakspotDuration = "WeakspotDuration";
    static constexpr std::string_view WeakspotDurationDamageFactor = "WeakspotDurationDamageFactor";
    static constexpr std::string_view WeakspotFuseChance = "WeakspotFuseChance";
    static constexpr std::string_view WeakspotFuseExplosionDamage = "WeakspotFuseExplosionDamage";
    static constexpr std::string_view WeakspotFuseRadius = "WeakspotFuseRadius";
    static constexpr std::string_view ExplosionWeakspotDuplicationChance = "ExplosionWeakspotDuplicationChance";
    static constexpr std::string_view ExplosionWeakspotDuplicationRadius = "ExplosionWeakspotDuplicationRadius";
    static constexpr std::string_view MaxIdleTimeSeconds = "MaxIdleTimeSeconds";
    static constexpr std::string_view ShardInterestRate = "ShardInterestRate";
    static constexpr std::string_view ShardInterestRateBoost = "ShardInterestRateBoost";
    static constexpr std::string_view ExtractorEnergyGainPercentage = "ExtractorEnergyGainDamagePercentage";
    static constexpr std::string_view GameSpeed = "GameSpeed";
    static constexpr std::string_view KineticStrikerDamage = "KineticStrikerDamage";
    static constexpr std::string_view KineticStrikerAttackDuration = "KineticStrikerAttackDuration";
    static constexpr std::string_view KineticStrikerReloadTime = "KineticStrikerReloadTime";
    // The drill has fixed ids of its own, so EstimateDps does not build them from the building id
    // as it does for other attack ships; the same holds for the kinetic striker.
    static constexpr std::string_view AsteroidDrillDamage = "AsteroidDrillDamage";
    static constexpr std::string_view AsteroidDrillTicksPerAttackDuration = "AsteroidDrillTicksPerAttackDuration";
    static constexpr std::string_view AsteroidDrillAttackDuration = "AsteroidDrillAttackDuration";
    static constexpr std::string_view AsteroidDrillCooldownDuration = "AsteroidDrillCooldownDuration";
    static constexpr std::string_view PebbleSplitChance = "PebbleSplitChance";
    static constexpr std::string_view PebbleMaxSplitCount = "PebbleMaxSplitCount";
    static constexpr std::string_view PebbleExplosionChance = "PebbleExplosionChance";
    static constexpr std::string_view PebbleExplosionDamage = "PebbleExplosionDamage";
    static constexpr std::string_view PebbleExplosionSplitAmountRequired = "PebbleExplosionSplitAmountRequired";
    static constexpr std::string_view PebbleSplitDamage = "PebbleSplitDamage";
    static constexpr std::string_view AnomalyCountPebbleSplitChanceBonus = "AnomalyCountPebbleSplitChanceBonus";
    static constexpr std::string_view SpaceExplorationMissionRocketSpeed = "SpaceExplorationMissionRocketSpeed";

    // Ids of the stats kept per rarity, income source, ship or level upgrade.
    static std::string GetEquipmentCraftingItemRarityWeightId(std::string_view rarityId);
    // Gives "Income-LemonadeStand" for "LemonadeStand": the amount of one payment, which needs the
    // frequency stat below to make a generator.
    static std::string GetIncomeFromIncomeSourceId(std::string_view incomeSourceId);
    static std::string GetIncomeFrequencyFromIncomeSourceId(std::string_view incomeSourceId);
    // EstimateDps reads this and the next three together, as damage × attacks ÷ (duration +
    // cooldown).
    static std::string GetAttackBuildingDamagePerAttackId(std::string_view buildingId);
    static std::string GetAttackBuildingAttackDurationId(std::string_view buildingId);
    static std::string GetAttackBuildingCooldownDurationId(std::string_view buildingId);
    static std::string GetAttackBuildingAttacksPerAttackDurationId(std::string_view buildingId);
    static std::string GetLevelUpgradeEffectivityFromLevelUpgradeId(std::string_view levelUpgradeId);
};

}  // namespace px::ids
