/*
 * Runs the content rules over a folder of sheets and prints what they find. RunContentCheck loads
 * the records and hands them to CheckContent, which calls the rules one after the other with a
 * single collector. A folder that fails to load never reaches the rules, and its error is printed
 * in the same form as a violation. The returned 0 or 1 tells the caller whether the content
 * passed.
 */
#include "content_check.h"

#include <array>
#include <ostream>

#include <fmt/format.h>

#include "content_rules.h"

namespace px::content_check {

namespace {

// The rules run in this order, which is also the order of the printed violations. A rule that is
// not listed here does not run by default. The array takes its type and size from the entries, so
// each must have exactly the signature of Rule.
constexpr std::array Rules = {
    RewardsAndCostsUseRestoredItems,
    ItemsInUseHavePresentations,
    SpritesExist,
    ModifiersNameStartUpStats,
    IntStatsGetWholeNumbers,
    NoMultiplyByZero,
    SpeedsDurationsAndCountsStayPositive,
    LevelsHaveHealthAndATapModifier,
    DamageStatisticsListEverySource,
    IdleTimeIsWellAboveTheSample,
    EnergyRefillsUpToAPositiveMaximum,
    ShipsHavePrestigeTables,
    UpgradesHaveOneOwner,
    AscensionTiersWithinTheShip,
    UpgradesHaveACostPerLevel,
    UpgradePrestigeTablesMatchTheShip,
    StatUpgradesHaveOneModifierAndNeverLoseValue,
    ResearchCostsIncludeShards,
    SanctuarySelectableUpgrades,
    TapDamage1StaysUnused,
    ClaimableMissionsFormOneChain,
    ClaimableMissionsCanBeMetInOrder,
    ExplorationMissionsFormOneChain,
    RocketTiersSpeedUp,
    RocketUpgradeTracksCoverTheirStats,
    TalentsAreOnTab1,
    EveryTalentIsInExactlyOneCluster,
    LeafClustersNameNoNextCluster,
    InterestTalentsExist,
    LevelsPayForTheWholeTree,
    TalentEffectsAreSound,
    TimedAdBoostsAreIndexedFromZeroWithOneModifierEach,
    AdPlacementsAndTimedOffersAreUsable,
    CraftingRaritiesHoldCraftingItems,
    NoRandomCraftingItemAmongStartingItems,
    EquipmentLevelsAreTotalsLedByAMultiplier,
    EquipmentSetsAreFilledAndRewarded,
    EquipmentAndHeroModifiersNameStartUpStats,
    HeroesHaveAKnownRarityAndShip,
    EveryFilteredShipHasAHeroAndASet,
    HeroLevelsLeadWithAFactorAndCostHeroXp,
    HeroStarCapsRiseWithLevelsUpToTheLast,
    AHeroComesFromTierOne,
    HardCurrencyOffersAreOneIntStackEach,
    ExchangeOffersCoverEachCurrencyOnce,
    LiveOpsWindowsAndCyclesArePositive,
    LiveOpsEventIdsAreUniqueAndScheduled,
    BattlePassLevelsRiseAndRepeat,
    BattlePassQuestsPayAndCount,
    LuckyDrawsHaveWeightedSlotsAndPrices,
    LuckyWheelsHaveWeightedSegmentsAndAPrice,
    RandomShopsOfferDistinctItems,
    DailyLoginRewardsCoverSevenDays,
    DialoguesHaveNoEmptyLineAndNoRepeats,
    FirstUpgradeHiresAnExtractorFromTier1,
    TutorialShardsCoverTheMothershipAndTheFirstHire,
    OnlyShardsArriveBeforeTheTutorialEnds,
    NoShardsBeforeTheFirstTap,
    TutorialPointersNameKnownAnchors,
};

}  // namespace

std::string ToString(const Violation& violation) {
    // Row 7 gives "file:7: rule", while 0 or a negative row leaves the number out.
    if (violation.row <= 0) return fmt::format("{}: {}", violation.file, violation.rule);
    return fmt::format("{}:{}: {}", violation.file, violation.row, violation.rule);
}

std::span<const Rule> AllRules() {
    // The span refers to a constant with static lifetime, so callers may keep it.
    return Rules;
}

std::vector<Violation> CheckContent(const Content& content, std::span<const Rule> rules) {
    Violations violations;
    // All rules share the collector, so a finding that two rules word alike is kept once, where it
    // first came up. A finding does not stop the run.
    for (const Rule rule : rules) rule(content, violations);
    return violations.All();
}

int RunContentCheck(const std::filesystem::path& folder, std::ostream& out) {
    try {
        const game::GameContentRecords records = game::ReadGameContentRecords(folder);
        // Content holds a reference to the records, so they must stay alive during the check. The
        // violations own their text and do not depend on them afterwards.
        const std::vector<Violation> violations = CheckContent({.records = records, .folder = folder});
        for (const Violation& violation : violations) out << ToString(violation) << '\n';
        if (!violations.empty()) {
            out << fmt::format("content-check: {} violations in {}\n", violations.size(), folder.string());
            return 1;
        }
        out << fmt::format("content-check: {} levels, {} ships, {} level upgrades and {} items in {} keep every rule\n",
                           records.levels.MaxLevel(), records.ships.size(), records.levelUpgrades.size(),
                           records.itemPresentations.size(), folder.string());
        return 0;
    } catch (const game::ContentError& error) {
        // The rules run inside the try as well, so a ContentError thrown by one of them would end
        // up here too. Exceptions of other types pass to the caller.
        out << ToString({error.File(), error.Row(), error.Problem()}) << '\n';
        return 1;
    }
}

}  // namespace px::content_check
