/*
 * Checks the modifiers that content applies to stats, and the configured values those stats start
 * from. AllModifierUses supplies the modifiers as one flat list, and three of the rules judge each
 * entry alone: its stat must exist, suit its type and not be multiplied by zero. The last rule
 * judges them together, grouping the entries by source and working out the lowest value each
 * listed stat can reach. A violation points at the row of a modifier, or at the configured value
 * when no modifier is to blame.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "content_facts.h"
#include "content_rules.h"
#include "game/domain/ids/processing_pipeline_ids.h"

namespace px::content_check {

namespace {

using game::ContentFiles;
using game::GameContentRecords;
using processing_pipelines::Mode;
using Ids = ids::ProcessingPipelineIds;

// A stat that must stay above 0, and what start-up puts into it before any upgrade does.
struct PositiveStat {
    std::string id;
    double base = 0;
    // Where to report the stat if its start value alone is not above 0. When a modifier lowers the
    // stat, that modifier's file and row are used instead.
    std::string_view file;
    int row = 0;
};

// A configured value that no modifier touches but that must be above 0 too.
struct PositiveValue {
    std::string what;
    double value = 0;
    std::string_view file;
    int row = 0;
};

// Finds the first ship whose config is a T or derives from it, or null if there is none. The
// pointer refers into the records and is valid only as long as they are.
template <class T>
const T* ShipOf(const GameContentRecords& records) {
    for (const auto& ship : records.ships) {
        if (const auto* typed = dynamic_cast<const T*>(ship.get())) return typed;
    }
    return nullptr;
}

// Builds both lists in one walk over the configs: stats that modifiers can change are returned,
// and fixed values are appended to `values`. A speed or duration left out of both goes unchecked
// by SpeedsDurationsAndCountsStayPositive.
std::vector<PositiveStat> PositiveStats(const GameContentRecords& records, std::vector<PositiveValue>& values) {
    std::vector<PositiveStat> stats{
        {std::string(Ids::GameSpeed), 1.0, ContentFiles::LevelUpgrades, 0},
        {std::string(Ids::MaxIdleTimeSeconds), records.idleIncome.maxIdleTimeSeconds, ContentFiles::IdleIncome, 2},
    };
    const int extractorRow = records.RowOf(ContentFiles::Extractors, "Id", records.extractor.id);
    stats.push_back({std::string(Ids::ExtractorTicksPerSecond), records.extractor.damageTicksPerSecond,
                     ContentFiles::Extractors, extractorRow});
    values.push_back(
        {"the extractors' orbit speed", records.extractor.orbitSpeed, ContentFiles::Extractors, extractorRow});
    values.push_back(
        {"the extractors' pebble speed", records.extractor.attackTravelSpeed, ContentFiles::Extractors, extractorRow});
    // Only the lower end of the range is tested, as the message says "smallest"; the upper end is
    // not compared with it here.
    values.push_back({"the extractors' smallest orbit radius", records.extractor.orbitRadiusRange.x,
                      ContentFiles::Extractors, extractorRow});

    const int droneRow = records.RowOf(ContentFiles::Drones, "Id", records.drone.id);
    // Counts are cast to double because brace initialization rejects an implicit integer-to-double
    // conversion as narrowing.
    stats.push_back({std::string(Ids::AttackerDroneAnomalySpawnsPerAttackDuration),
                     static_cast<double>(records.drone.anomalySpawnsPerAttackDuration), ContentFiles::Drones,
                     droneRow});
    stats.push_back({std::string(Ids::AttackerDroneAttackDurationSeconds), records.drone.attackDurationSeconds,
                     ContentFiles::Drones, droneRow});
    stats.push_back({std::string(Ids::AttackerDroneAttackCooldownSeconds), records.drone.attackCooldownSeconds,
                     ContentFiles::Drones, droneRow});
    values.push_back({"the drones' movement speed", records.drone.movementSpeed, ContentFiles::Drones, droneRow});
    values.push_back({"the drones' shot speed", records.drone.attackTravelSpeed, ContentFiles::Drones, droneRow});
    values.push_back({"the drones' flight speed to their orbit", records.drone.flyToOrbitMovementSpeed,
                      ContentFiles::Drones, droneRow});
    values.push_back({"the anomalies' shortest lifetime", records.weakspots.weakspotBaseLifetimeRange.x,
                      ContentFiles::Weakspots, 2});

    // A ship type that the content does not have adds no entries, so its absence is no violation
    // here.
    if (const auto* striker = ShipOf<ships::KineticStrikerBuildingConfig>(records)) {
        const int row = ShipRow(records, striker->id);
        stats.push_back(
            {std::string(Ids::KineticStrikerAttackDuration), striker->attackDurationSeconds, ContentFiles::Ships, row});
        stats.push_back(
            {std::string(Ids::KineticStrikerReloadTime), striker->reloadTimeSeconds, ContentFiles::Ships, row});
        values.push_back({"the striker's rod speed", striker->attackTravelSpeed, ContentFiles::Ships, row});
    }
    if (const auto* drill = ShipOf<ships::AsteroidDrillBuildingConfig>(records)) {
        const int row = ShipRow(records, drill->id);
        stats.push_back({std::string(Ids::AsteroidDrillTicksPerAttackDuration),
                         static_cast<double>(drill->ticksPerAttackDuration), ContentFiles::Ships, row});
        stats.push_back(
            {std::string(Ids::AsteroidDrillAttackDuration), drill->attackDurationSeconds, ContentFiles::Ships, row});
        stats.push_back({std::string(Ids::AsteroidDrillCooldownDuration), drill->cooldownDurationSeconds,
                         ContentFiles::Ships, row});
        values.push_back({"the drill's strike speed", drill->attackTravelSpeed, ContentFiles::Ships, row});
    }
    if (const auto* rockets = ShipOf<ships::RocketHubBuildingConfig>(records)) {
        const int row = ShipRow(records, rockets->id);
        stats.push_back({std::string(Ids::RocketHubTicksPerSecond), rockets->ticksPerSecond, ContentFiles::Ships, row});
        values.push_back({"the rockets' speed", rockets->attackTravelSpeed, ContentFiles::Ships, row});
    }
    // Attack ships build their stat ids from their own id, so every one of them needs its own
    // entries, where ShipOf would stop at the first.
    for (const auto& ship : records.ships) {
        const auto* attack = dynamic_cast<const ships::AttackBuildingConfig*>(ship.get());
        if (attack == nullptr) continue;
        const int row = ShipRow(records, attack->id);
        stats.push_back(
            {Ids::GetAttackBuildingAttackDurationId(attack->id), attack->attackDuration, ContentFiles::Ships, row});
        stats.push_back(
            {Ids::GetAttackBuildingCooldownDurationId(attack->id), attack->cooldownDuration, ContentFiles::Ships, row});
        stats.push_back({Ids::GetAttackBuildingAttacksPerAttackDurationId(attack->id),
                         static_cast<double>(attack->attacksPerAttackDuration), ContentFiles::Ships, row});
        values.push_back(
            {fmt::format("the shot speed of {}", attack->id), attack->attackTravelSpeed, ContentFiles::Ships, row});
    }
    return stats;
}

// The lowest a stat can reach when every source of modifiers is at its worst at once: one level of each upgrade
// at a time (any of its levels, at any prestige), one level's tap modifier at a time.
struct WorstCase {
    // The defaults are the values that change nothing, so a stat without modifiers keeps its base:
    // (base + 0) * (1 + 0) * 1 + 0.
    double add = 0, toMultiplier = 0, factor = 1, post = 0;
    // The first use that lowers the stat, kept for the message. It points into the caller's list,
    // which must outlive this object and not be resized.
    const ModifierUse* first = nullptr;

    // Adds one source at its worst. Uses of the same mode within a source are alternatives, so the
    // lowest is taken and not the sum: levels adding -1, -2 and -3 count as -3, not -6. A source
    // that only raises the stat contributes nothing, as the minimum starts from the neutral value.
    void Join(const std::vector<const ModifierUse*>& source) {
        double sourceAdd = 0, sourceMultiplier = 0, sourceFactor = 1, sourcePost = 0;
        for (const ModifierUse* use : source) {
            switch (use->mode) {
                case Mode::Add: sourceAdd = std::min(sourceAdd, use->value); break;
                case Mode::AddToMultiplier: sourceMultiplier = std::min(sourceMultiplier, use->value); break;
                case Mode::Multiply: sourceFactor = std::min(sourceFactor, use->value); break;
                case Mode::AddPostMultiply: sourcePost = std::min(sourcePost, use->value); break;
            }
            const bool lowers = use->mode == Mode::Multiply ? use->value < 1 : use->value < 0;
            if (lowers && first == nullptr) first = use;
        }
        // Different sources can act at once, so here their worst cases do combine: two sources
        // with a factor of 0.5 each leave 0.25.
        add += sourceAdd;
        toMultiplier += sourceMultiplier;
        factor *= sourceFactor;
        post += sourcePost;
    }
    // Applies the modes in order: additions, the summed multiplier, the factors, then the late
    // addition. Base 2 with add -0.5, toMultiplier -0.2, factor 0.5 and post -0.1 gives 1.5 * 0.8
    // * 0.5 - 0.1 = 0.5.
    double Value(double base) const {
        const double added = base + add;
        const double multiplier = 1 + toMultiplier;
        // Two negative terms would multiply to a positive result and hide the problem: -1 * -0.5
        // is 0.5. Returning the lowest term keeps the result at or below 0, so the caller reports
        // it.
        if (added <= 0 || multiplier <= 0 || factor <= 0) return std::min({added, multiplier, factor});
        return added * multiplier * factor + post;
    }
};

}  // namespace

void ModifiersNameStartUpStats(const Content& content, Violations& violations) {
    const auto stats = StartUpStats(content.records);
    for (const ModifierUse& use : AllModifierUses(content.records)) {
        if (!stats.contains(use.statId)) {
            violations.Add(
                use.file, use.row,
                fmt::format("{} modifies \"{}\", a stat that start-up does not create", use.source, use.statId));
        }
    }
}

void IntStatsGetWholeNumbers(const Content& content, Violations& violations) {
    const auto stats = StartUpStats(content.records);
    for (const ModifierUse& use : AllModifierUses(content.records)) {
        const auto stat = stats.find(use.statId);
        // Unknown stats are left to ModifiersNameStartUpStats. The mode is not looked at, so a
        // factor of 1.5 on a whole-number stat is reported just like an addition of 1.5, while -2
        // passes.
        if (stat == stats.end() || stat->second != StatType::Int || use.value == std::floor(use.value)) continue;
        violations.Add(
            use.file, use.row,
            fmt::format("{} gives the whole-number stat \"{}\" the value {}", use.source, use.statId, use.value));
    }
}

void NoMultiplyByZero(const Content& content, Violations& violations) {
    for (const ModifierUse& use : AllModifierUses(content.records)) {
        // Only an exact 0 is caught; small or negative factors pass this rule.
        if (use.mode == Mode::Multiply && use.value == 0) {
            violations.Add(use.file, use.row, fmt::format("{} multiplies \"{}\" by 0", use.source, use.statId));
        }
    }
}

void SpeedsDurationsAndCountsStayPositive(const Content& content, Violations& violations) {
    std::vector<PositiveValue> values;
    const std::vector<PositiveStat> stats = PositiveStats(content.records, values);
    for (const PositiveValue& value : values) {
        // Written as a negated comparison so that NaN, for which every ordered comparison is
        // false, is reported too.
        if (!(value.value > 0)) {
            violations.Add(value.file, value.row, fmt::format("{} is {}; it must be above 0", value.what, value.value));
        }
    }
    // The groups below hold pointers into this vector, so it has to stay alive and unchanged until
    // the loop ends.
    const std::vector<ModifierUse> uses = AllModifierUses(content.records);
    for (const PositiveStat& stat : stats) {
        // Uses with the same source text count as alternatives and different texts as acting
        // together, so the result depends on how sources are named. The map is sorted, which makes
        // the source named in the message the same on each run.
        std::map<std::string, std::vector<const ModifierUse*>> bySource;
        for (const ModifierUse& use : uses) {
            if (use.statId == stat.id) bySource[use.source].push_back(&use);
        }
        WorstCase worst;
        for (const auto& [source, sourceUses] : bySource) worst.Join(sourceUses);
        const double lowest = worst.Value(stat.base);
        if (lowest > 0) continue;
        // With no lowering modifier the start value itself must be at fault. Otherwise the first
        // lowering use is named even if several are needed: base 3 with -1 from one source and -2
        // from another falls to 0, and only the first is blamed.
        if (worst.first == nullptr) {
            violations.Add(stat.file, stat.row,
                           fmt::format("\"{}\" starts at {}; it must be above 0", stat.id, stat.base));
        } else {
            violations.Add(worst.first->file, worst.first->row,
                           fmt::format("\"{}\" can fall to {} (lowered first by {}); it must stay above 0", stat.id,
                                       lowest, worst.first->source));
        }
    }
}

}  // namespace px::content_check
