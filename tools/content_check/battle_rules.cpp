/*
 * Checks the numbers the fight rests on: the health and tap modifier of each level, the list of
 * damage sources and the limits of paid idle time. Each rule reads its own part of the records,
 * and they share nothing but the Violations they append to. The damage rule compares in both
 * directions, so the sheet and AttackerIds must name the same sources.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content_facts.h"
#include "content_rules.h"
#include "game/domain/idle_income/idle_dps_tracker.h"
#include "game/domain/ids/attacker_ids.h"

namespace px::content_check {

namespace {

using game::ContentFiles;
using processing_pipelines::Mode;

// The shortest time away that pays must span several samples of the damage per second, or a short absence pays
// from a sample that does not stand for the play before it.
constexpr float IdleSamplesPerShortestAbsence = 4;

// A modifier that leaves the stat as it is.
bool ChangesNothing(Mode mode, double value) {
    // The neutral value depends on the mode: 1 for Multiply and 0 for every other mode. A
    // multiplication by 0 therefore counts as a change, and the comparison is exact, so 1.001 does
    // too.
    return mode == Mode::Multiply ? value == 1 : value == 0;
}

}  // namespace

void LevelsHaveHealthAndATapModifier(const Content& content, Violations& violations) {
    const levels::LevelConfigCollection& levels = content.records.levels;
    // With a highest level below 1 the loop does not run, so this is the one finding an empty
    // sheet gets. Levels count from 1, which is why the loop includes MaxLevel().
    if (levels.MaxLevel() < 1) violations.Add(ContentFiles::Levels, 0, "there is no level");
    for (int level = 1; level <= levels.MaxLevel(); ++level) {
        const levels::LevelConfig& config = levels[static_cast<size_t>(level)];
        const int row = LevelRow(content.records, level);
        if (!(BigDouble::Zero() < config.morvantisHealth)) {
            violations.Add(ContentFiles::Levels, row, fmt::format("level {} has no health", level));
        }
        if (ChangesNothing(config.tapDamageModifierMode, config.tapDamageModifierValue.ToDouble())) {
            violations.Add(
                ContentFiles::Levels, row,
                fmt::format("level {} has no tap modifier: a tap would deal 100% of the damage per second", level));
        }
    }
}

void DamageStatisticsListEverySource(const Content& content, Violations& violations) {
    const auto& entries = content.records.damageStatistics.damageStats;
    const auto rowOf = [&](std::string_view id) {
        return content.records.RowOf(ContentFiles::DamageStatistics, "Id", id);
    };
    // First direction: each known source needs an entry. A missing one has no row to point at,
    // hence row 0.
    for (std::string_view source : ids::AttackerIds::All) {
        if (std::ranges::find(entries, source, &damage_statistics::DamageStatEntry::id) == entries.end()) {
            violations.Add(ContentFiles::DamageStatistics, 0,
                           fmt::format("the damage source \"{}\" is missing", source));
        }
    }
    for (const auto& entry : entries) {
        // Second direction: each entry must be a known source. "Total" is caught first so that it
        // gets its own message.
        if (entry.id == "Total") {
            violations.Add(ContentFiles::DamageStatistics, rowOf(entry.id),
                           "\"Total\" is the sum of the sources, never a source");
        } else if (!ids::AttackerIds::Contains(entry.id)) {
            violations.Add(ContentFiles::DamageStatistics, rowOf(entry.id),
                           fmt::format("\"{}\" is no damage source", entry.id));
        }
    }
}

void IdleTimeIsWellAboveTheSample(const Content& content, Violations& violations) {
    const idle_income::IdleIncomeConfig& idle = content.records.idleIncome;
    // Derived from the tracker's own interval, so a change there moves this limit as well. If the
    // interval were 15 s, the shortest paid absence would have to be at least 60 s.
    const float least = IdleSamplesPerShortestAbsence * idle_income::IdleDpsTracker::DefaultSampleIntervalSeconds;
    if (idle.minIdleTimeSeconds < least) {
        violations.Add(ContentFiles::IdleIncome, 2,
                       fmt::format("the shortest paid time away, {} s, must be at least {} s: {} samples of {} s",
                                   idle.minIdleTimeSeconds, least, IdleSamplesPerShortestAbsence,
                                   idle_income::IdleDpsTracker::DefaultSampleIntervalSeconds));
    }
    // The longest time must be strictly above the shortest. With a shortest time of 60 s, 60 and
    // 90.5 are reported and 91 passes. StartUpStats lists MaxIdleTimeSeconds as an Int stat.
    if (idle.maxIdleTimeSeconds <= idle.minIdleTimeSeconds ||
        idle.maxIdleTimeSeconds != std::floor(idle.maxIdleTimeSeconds)) {
        violations.Add(ContentFiles::IdleIncome, 2,
                       fmt::format("the longest paid time away, {} s, must be a whole number of seconds above the "
                                   "shortest",
                                   idle.maxIdleTimeSeconds));
    }
    if (!(BigDouble::Zero() < idle.dpsMultiplier)) {
        violations.Add(ContentFiles::IdleIncome, 2, "time away pays nothing: the damage multiplier must be above 0");
    }
}

}  // namespace px::content_check
