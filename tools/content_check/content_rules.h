/*
 * Declares checks that all share one shape: they read the loaded content through a const reference
 * and write findings into the Violations object passed in. Nothing is returned, so a finding
 * reaches the caller only through that collector. Because the signatures are identical, the
 * functions can sit in one list and be run in turn; a new rule has to keep the same two parameters
 * to fit in. The bodies live in source files grouped by subject, such as energy, equipment, heroes
 * and items.
 */
#pragma once

#include "content_check.h"

// The rules, one function each; AllRules() lists them in this order.
namespace px::content_check {

// Items and art.
void RewardsAndCostsUseRestoredItems(const Content& content, Violations& violations);
// Works from a set of distinct type ids, so an id granted in many places gives a single finding,
// placed on the presentations file at row 0.
void ItemsInUseHavePresentations(const Content& content, Violations& violations);
// Looks for files on disk below the content folder, so the result depends on the art directory as
// well as on the records.
void SpritesExist(const Content& content, Violations& violations);

// Stats and modifiers.
void ModifiersNameStartUpStats(const Content& content, Violations& violations);
void IntStatsGetWholeNumbers(const Content& content, Violations& violations);
void NoMultiplyByZero(const Content& content, Violations& violations);
void SpeedsDurationsAndCountsStayPositive(const Content& content, Violations& violations);

// The battle.
void LevelsHaveHealthAndATapModifier(const Content& content, Violations& violations);
void DamageStatisticsListEverySource(const Content& content, Violations& violations);
void IdleTimeIsWellAboveTheSample(const Content& content, Violations& violations);

// Energy.
void EnergyRefillsUpToAPositiveMaximum(const Content& content, Violations& violations);

// Ships and their upgrades.
void ShipsHavePrestigeTables(const Content& content, Violations& violations);
void UpgradesHaveOneOwner(const Content& content, Violations& violations);
void AscensionTiersWithinTheShip(const Content& content, Violations& violations);
void UpgradesHaveACostPerLevel(const Content& content, Violations& violations);
void UpgradePrestigeTablesMatchTheShip(const Content& content, Violations& violations);
void StatUpgradesHaveOneModifierAndNeverLoseValue(const Content& content, Violations& violations);
void ResearchCostsIncludeShards(const Content& content, Violations& violations);
void SanctuarySelectableUpgrades(const Content& content, Violations& violations);
void TapDamage1StaysUnused(const Content& content, Violations& violations);

// Ads.
void TimedAdBoostsAreIndexedFromZeroWithOneModifierEach(const Content& content, Violations& violations);
void AdPlacementsAndTimedOffersAreUsable(const Content& content, Violations& violations);
// The claimable missions and space exploration.
void ClaimableMissionsFormOneChain(const Content& content, Violations& violations);
void ClaimableMissionsCanBeMetInOrder(const Content& content, Violations& violations);
void ExplorationMissionsFormOneChain(const Content& content, Violations& violations);
void RocketTiersSpeedUp(const Content& content, Violations& violations);
void RocketUpgradeTracksCoverTheirStats(const Content& content, Violations& violations);
// The talent tree.
void TalentsAreOnTab1(const Content& content, Violations& violations);
void EveryTalentIsInExactlyOneCluster(const Content& content, Violations& violations);
void LeafClustersNameNoNextCluster(const Content& content, Violations& violations);
void InterestTalentsExist(const Content& content, Violations& violations);
void LevelsPayForTheWholeTree(const Content& content, Violations& violations);
void TalentEffectsAreSound(const Content& content, Violations& violations);

// Equipment and crafting.
void CraftingRaritiesHoldCraftingItems(const Content& content, Violations& violations);
// Looks at the starting inventory alone; random crafting items in other rewards do not concern it.
void NoRandomCraftingItemAmongStartingItems(const Content& content, Violations& violations);
// Neighbouring levels are compared by stat and mode: a total may stay equal from one level to the
// next but may not fall.
void EquipmentLevelsAreTotalsLedByAMultiplier(const Content& content, Violations& violations);
// Checks the link between items and sets from both sides, and that the sort positions run from 0
// without a gap or a repeat.
void EquipmentSetsAreFilledAndRewarded(const Content& content, Violations& violations);
// Covers item levels, hero levels and hero set levels against one map of stats taken from
// StartUpStats.
void EquipmentAndHeroModifiersNameStartUpStats(const Content& content, Violations& violations);

// Live operations and the daily login rewards.
void LiveOpsWindowsAndCyclesArePositive(const Content& content, Violations& violations);
void LiveOpsEventIdsAreUniqueAndScheduled(const Content& content, Violations& violations);
void BattlePassLevelsRiseAndRepeat(const Content& content, Violations& violations);
void BattlePassQuestsPayAndCount(const Content& content, Violations& violations);
void LuckyDrawsHaveWeightedSlotsAndPrices(const Content& content, Violations& violations);
void LuckyWheelsHaveWeightedSegmentsAndAPrice(const Content& content, Violations& violations);
void RandomShopsOfferDistinctItems(const Content& content, Violations& violations);
void DailyLoginRewardsCoverSevenDays(const Content& content, Violations& violations);

// Heroes.
void HeroesHaveAKnownRarityAndShip(const Content& content, Violations& violations);
// The set half is reached through the heroes, so a ship without a hero is reported for that alone.
void EveryFilteredShipHasAHeroAndASet(const Content& content, Violations& violations);
// The cost half applies to the last level too: a top level with an empty cost is reported.
void HeroLevelsLeadWithAFactorAndCostHeroXp(const Content& content, Violations& violations);
// Ties two lists together, since the cap of the last star level has to equal the number of level
// rows.
void HeroStarCapsRiseWithLevelsUpToTheLast(const Content& content, Violations& violations);
// One hero with an unlock tier of 1 or lower is enough to pass; the others may have any tier.
void AHeroComesFromTierOne(const Content& content, Violations& violations);

// The shop.
void HardCurrencyOffersAreOneIntStackEach(const Content& content, Violations& violations);
void ExchangeOffersCoverEachCurrencyOnce(const Content& content, Violations& violations);
// The tutorial.
void DialoguesHaveNoEmptyLineAndNoRepeats(const Content& content, Violations& violations);
void FirstUpgradeHiresAnExtractorFromTier1(const Content& content, Violations& violations);
void TutorialShardsCoverTheMothershipAndTheFirstHire(const Content& content, Violations& violations);
void OnlyShardsArriveBeforeTheTutorialEnds(const Content& content, Violations& violations);
void NoShardsBeforeTheFirstTap(const Content& content, Violations& violations);
void TutorialPointersNameKnownAnchors(const Content& content, Violations& violations);

}  // namespace px::content_check
