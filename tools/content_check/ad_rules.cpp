/*
 * Checks the advertising sheets: the timed boosts, the ad placements, the instant-income offer and
 * the timed placement ranges. Both rules read the loaded records and append to the Violations they
 * are given, and neither needs the other to have run. The boost rule takes positions and stats
 * from the parsed configs but goes back to the raw table to count modifiers. Row 0 marks a finding
 * that no single row carries, and row 2 is the fixed row given for settings that are not looked up
 * by a key.
 */
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <fmt/format.h>

#include "content_facts.h"
#include "content_rules.h"
#include "game/bootstrapping/game_content_ads.h"

namespace px::content_check {

namespace {

using game::AdsContentFiles;

// The placements start-up looks up by Id.
constexpr std::array<std::string_view, 3> PlacementsInUse = {"DoubleIdleIncome", "InstantIncome", "TimedAdBoost"};

}  // namespace

void TimedAdBoostsAreIndexedFromZeroWithOneModifierEach(const Content& content, Violations& violations) {
    const auto& boosts = content.records.ads.timedBoosts;
    const auto table = content.records.tables.find(AdsContentFiles::TimedBoosts);
    // Without the table the whole rule ends here, so the stats and the final boost are not checked
    // either.
    if (table == content.records.tables.end()) return;
    const auto rowOf = [&](int32_t index) {
        return content.records.RowOf(AdsContentFiles::TimedBoosts, "Boosts.PositionIndex", std::to_string(index));
    };
    const auto stats = StartUpStats(content.records);
    // Shared by the boosts of the row and the final boost. The caller passes the sheet row because
    // the final boost is reported at a fixed row, not at one found by its position.
    const auto checkStats = [&](const timed_ad_boosts::TimedAdBoostConfig& boost, int row) {
        for (const auto& modifier : boost.modifiers) {
            if (!stats.contains(modifier.id)) {
                violations.Add(AdsContentFiles::TimedBoosts, row,
                               fmt::format("the boost \"{}\" names the stat \"{}\", which start-up does not create",
                                           boost.displayName, modifier.id));
            }
        }
    };

    // The set drops duplicates while the loop runs to the number of boosts, so a shared position
    // shows up as a gap: positions 0, 1, 1 make three boosts, and position 2 is reported missing.
    std::set<int32_t> indices;
    for (const auto& boost : boosts.boostConfigs) indices.insert(boost.positionIndex);
    for (int32_t expected = 0; expected < static_cast<int32_t>(boosts.boostConfigs.size()); ++expected) {
        if (!indices.contains(expected)) {
            violations.Add(AdsContentFiles::TimedBoosts, 0,
                           fmt::format("no boost has the position {}: the row counts from 0 without a gap", expected));
        }
    }
    for (const auto& [key, item] : table->second.GetTableItems("Boosts.PositionIndex")) {
        const size_t modifiers = item.TryGetCollection<std::string>("Boosts.Modifiers.Id").size();
        if (modifiers != 1) {
            violations.Add(
                AdsContentFiles::TimedBoosts, item.Origin().firstRow,
                fmt::format("the boost at position {} has {} modifiers; a boost of the row has one", key, modifiers));
        }
    }
    for (const auto& boost : boosts.boostConfigs) checkStats(boost, rowOf(boost.positionIndex));

    const auto& final = boosts.finalBoostConfig;
    // The final boost stands outside the row. With boosts at 0, 1 and 2, a final position of 2 is
    // reported and 3 passes.
    if (indices.contains(final.positionIndex)) {
        violations.Add(AdsContentFiles::TimedBoosts, 2,
                       fmt::format("the final boost's position {} is also a position of the row", final.positionIndex));
    }
    // Reported here because checkStats loops over the modifiers and would say nothing about an
    // empty list. Unlike a boost of the row, the final boost may have several.
    if (final.modifiers.empty()) violations.Add(AdsContentFiles::TimedBoosts, 2, "the final boost has no modifier");
    checkStats(final, 2);
    if (boosts.boostActiveTimeSeconds <= 0) {
        violations.Add(AdsContentFiles::TimedBoosts, 2, "BoostActiveTimeSeconds must be above 0");
    }
}

void AdPlacementsAndTimedOffersAreUsable(const Content& content, Violations& violations) {
    const game::AdsContent& ads = content.records.ads;
    for (std::string_view id : PlacementsInUse) {
        const bool found =
            std::ranges::any_of(ads.placements, [id](const auto& placement) { return placement.id == id; });
        if (!found) {
            violations.Add(AdsContentFiles::Placements, 0,
                           fmt::format("there is no placement \"{}\", which start-up binds", id));
        }
    }
    for (const auto& placement : ads.placements) {
        // Covers every placement of the sheet, also those that PlacementsInUse does not name.
        if (placement.adIdAndroid.empty()) {
            violations.Add(AdsContentFiles::Placements,
                           content.records.RowOf(AdsContentFiles::Placements, "Id", placement.id),
                           fmt::format("the placement \"{}\" has no ad unit id", placement.id));
        }
    }
    if (ads.instantIncome.activeTimeSeconds <= 0) {
        violations.Add(AdsContentFiles::InstantIncome, 2, "the instant-income offer is never up: ActiveTimeSeconds");
    }
    // Negating "zero is less than" makes both a zero and a negative minimum fail.
    if (!(BigDouble::Zero() < ads.instantIncome.minShardAmount)) {
        violations.Add(AdsContentFiles::InstantIncome, 2, "the instant-income offer may pay nothing: MinShardAmount");
    }
    // x is the minimum and y the maximum. Equal bounds pass, so 0 to 0 and 30 to 30 are accepted,
    // while 30 to 20 and -1 to 5 are reported.
    const auto checkRange = [&](Vec2 range, std::string_view name) {
        if (range.x < 0 || range.y < range.x) {
            violations.Add(AdsContentFiles::TimedPlacements, 2,
                           fmt::format("{} must run from a minimum of 0 or more to a maximum at least as large", name));
        }
    };
    checkRange(ads.timedPlacements.initialDelayRangeInSeconds, "InitialDelayRangeInSeconds");
    checkRange(ads.timedPlacements.adFrequencyRangeInSeconds, "AdFrequencyRangeInSeconds");
}

}  // namespace px::content_check
