/*
 * Cross-checks the ship, level-upgrade and prestige records against one another and adds a
 * violation, tied to a content file and row, for each mismatch. Each rule reads the same const
 * content and shares nothing with the others but the violations list, so the rules do not depend
 * on being called in a set order. They do divide the work: when a rule meets a broken link that
 * another rule reports, such as an upgrade without exactly one owner, it skips that record instead
 * of reporting it twice. Row 0 is used where the missing thing has no row to point at.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "content_facts.h"
#include "content_rules.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/ids/processing_pipeline_ids.h"

namespace px::content_check {

namespace {

using game::ContentFiles;
using game::GameContentRecords;
using level_upgrades::LevelUpgradeConfig;
using level_upgrades::ProcessingPipelineLevelUpgradeConfig;
using processing_pipelines::Mode;
using Ids = ids::ProcessingPipelineIds;

constexpr std::string_view SanctuaryDefaultUpgrade = "SanctuaryBoostExtractors";
constexpr std::string_view ReservedUpgradeId = "TapDamage1";

// Stats whose smaller values make a ship stronger.
bool LowerIsStronger(std::string_view statId) {
    // These ids are compared whole. A stat missing from both this list and the suffix test below
    // counts as higher-is-stronger, which turns round the verdict of
    // StatUpgradesHaveOneModifierAndNeverLoseValue for it.
    static constexpr std::array<std::string_view, 6> Fixed = {
        Ids::AttackerDroneAttackCooldownSeconds, Ids::AttackerDroneAttackDurationSeconds,
        Ids::KineticStrikerAttackDuration,       Ids::KineticStrikerReloadTime,
        Ids::AsteroidDrillAttackDuration,        Ids::AsteroidDrillCooldownDuration,
    };
    // The suffixes cover ids whose front part varies, so a new id with either ending needs no
    // entry above. The match is exact, hyphen included: "X-CooldownDuration" matches and
    // "XCooldownDuration" does not.
    return std::ranges::find(Fixed, statId) != Fixed.end() || statId.ends_with("-AttackDuration") ||
           statId.ends_with("-CooldownDuration");
}

// The one ship that owns the upgrade, or null.
const ships::BuildingConfig* SoleOwner(const GameContentRecords& records, std::string_view upgradeId) {
    // No owner and several owners both give null, so callers cannot tell the two apart. They skip
    // the upgrade in either case, and UpgradesHaveOneOwner reports which it was.
    const auto owners = OwnersOf(records, upgradeId);
    return owners.size() == 1 ? owners.front() : nullptr;
}

// Reports ids in a ship's list that resolve to no upgrade record. The row is the ship's, since the
// unknown id has none of its own, and `list` is only the wording for the message. An unknown id
// listed twice is reported twice.
void CheckListedUpgrades(const GameContentRecords& records, const ships::BuildingConfig& ship,
                         const std::vector<std::string>& ids, std::string_view list, Violations& violations) {
    for (const std::string& id : ids) {
        if (records.FindLevelUpgrade(id) == nullptr) {
            violations.Add(ContentFiles::Ships, ShipRow(records, ship.id),
                           fmt::format("the {} of {} name \"{}\", which is no level upgrade", list, ship.id, id));
        }
    }
}

}  // namespace

void ShipsHavePrestigeTables(const Content& content, Violations& violations) {
    // The loop runs over the ids known to the code, not over the ship records, so an id without a
    // ship record still needs a prestige table.
    for (std::string_view id : ids::BuildingIds::All) {
        const prestige::PrestigeBuildingConfig* table = content.records.prestige.FindBuilding(id);
        if (table == nullptr) {
            violations.Add(ContentFiles::Prestige, 0, fmt::format("the ship {} has no prestige table", id));
        } else if (table->MaxPrestigeLevel() < 1) {
            violations.Add(ContentFiles::Prestige, PrestigeRow(content.records, id),
                           fmt::format("the prestige table of {} has no level", id));
        }
    }
}

// Checks the link between ships and upgrades from both ends. The first loop starts at the upgrade
// records and finds those with no ship or several; the second starts at the ships' lists and finds
// ids with no record, which the first loop can never meet.
void UpgradesHaveOneOwner(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    for (const auto& upgrade : records.levelUpgrades) {
        const auto owners = OwnersOf(records, upgrade->id);
        if (owners.empty()) {
            violations.Add(ContentFiles::LevelUpgrades, UpgradeRow(records, upgrade->id),
                           fmt::format("{} belongs to no ship", upgrade->id));
        } else if (owners.size() > 1) {
            std::string names;
            // The separator goes in front of each name but the first, so owners a, b and c read
            // "a, b, c".
            for (const auto* owner : owners) names += (names.empty() ? "" : ", ") + owner->id;
            violations.Add(ContentFiles::LevelUpgrades, UpgradeRow(records, upgrade->id),
                           fmt::format("{} belongs to more than one ship: {}", upgrade->id, names));
        }
    }
    for (const auto& ship : records.ships) {
        CheckListedUpgrades(records, *ship, ship->levelUpgradeIds, "level upgrades", violations);
        // Only a sanctuary has this second list of upgrade ids, so the cast picks out the ships
        // for which it must be checked as well.
        if (const auto* sanctuary = dynamic_cast<const ships::SanctuaryBuildingConfig*>(ship.get())) {
            CheckListedUpgrades(records, *ship, sanctuary->sanctuaryUpgradeIds, "selectable upgrades", violations);
        }
    }
}

// Checks that an upgrade has at least one ascension tier and that its tiers exist on its ship.
// Both ends of the range are allowed: with a MaxTier of 5, tiers 1 and 5 pass while 0 and 6 are
// reported, one violation for each bad tier.
void AscensionTiersWithinTheShip(const Content& content, Violations& violations) {
    for (const auto& upgrade : content.records.levelUpgrades) {
        const int row = UpgradeRow(content.records, upgrade->id);
        if (upgrade->ascensionTiers.empty()) {
            violations.Add(ContentFiles::LevelUpgrades, row, fmt::format("{} has no ascension tier", upgrade->id));
        }
        const ships::BuildingConfig* owner = SoleOwner(content.records, upgrade->id);
        // The upper bound comes from the ship, so without a single owner there is no range to
        // test. The empty-list check stands above this line because it needs no owner.
        if (owner == nullptr) continue;
        for (int32_t tier : upgrade->ascensionTiers) {
            if (tier < 1 || tier > owner->MaxTier()) {
                violations.Add(ContentFiles::LevelUpgrades, row,
                               fmt::format("{} opens at tier {}, outside the tiers 1 to {} of {}", upgrade->id, tier,
                                           owner->MaxTier(), owner->id));
            }
        }
    }
}

// Checks the costs in two ways: each level from 1 to MaxLevel must cost something, and the number
// of cost entries must equal the number of level entries for the upgrade types that keep their own
// level list.
void UpgradesHaveACostPerLevel(const Content& content, Violations& violations) {
    for (const auto& upgrade : content.records.levelUpgrades) {
        if (upgrade->MaxLevel() < 1) {
            violations.Add(ContentFiles::LevelUpgrades, UpgradeRow(content.records, upgrade->id),
                           fmt::format("{} has no level to buy", upgrade->id));
        }
        for (int level = 1; level <= upgrade->MaxLevel(); ++level) {
            // Levels count from 1 and index the vector directly, so entry 0 belongs to no level
            // that can be bought and is left unchecked.
            if (upgrade->levelUpCosts[static_cast<size_t>(level)].Items().empty()) {
                violations.Add(ContentFiles::LevelUpgrades, UpgradeRow(content.records, upgrade->id, level),
                               fmt::format("level {} of {} costs nothing", level, upgrade->id));
            }
        }
        // Starting from the cost count makes the comparison below pass for an upgrade of neither
        // type, which has no level list here to compare with.
        size_t levels = upgrade->levelUpCosts.size();
        if (const auto* stat = dynamic_cast<const ProcessingPipelineLevelUpgradeConfig*>(upgrade.get())) {
            levels = stat->levels.size();
        } else if (const auto* award =
                       dynamic_cast<const level_upgrades::AwardItemLevelUpgradeConfig*>(upgrade.get())) {
            levels = award->levels.size();
        }
        // Both vectors carry the extra entry 0, so their raw sizes can be compared and only the
        // message subtracts one. With 11 level entries and 10 costs it reads "10 levels but 9
        // costs".
        if (levels != upgrade->levelUpCosts.size()) {
            violations.Add(ContentFiles::LevelUpgrades, UpgradeRow(content.records, upgrade->id),
                           fmt::format("{} has {} levels but {} costs", upgrade->id, levels - 1,
                                       upgrade->levelUpCosts.size() - 1));
        }
    }
}

// Requires each upgrade that takes part in prestige to have a table with as many levels as that of
// its ship. The count must be equal, not just large enough: 4 or 6 levels against a ship's 5 are
// both reported.
void UpgradePrestigeTablesMatchTheShip(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    for (const auto& upgrade : records.levelUpgrades) {
        if (upgrade->isExcludedFromPrestige) continue;
        const ships::BuildingConfig* owner = SoleOwner(records, upgrade->id);
        const prestige::PrestigeBuildingConfig* shipTable =
            owner == nullptr ? nullptr : records.prestige.FindBuilding(owner->id);
        // Null means either no single owner or a ship without a prestige table. Nothing is left to
        // compare with, and those gaps are the business of UpgradesHaveOneOwner and
        // ShipsHavePrestigeTables.
        if (shipTable == nullptr) continue;
        const prestige::PrestigeLevelUpgradeConfig* table = records.prestige.FindLevelUpgrade(upgrade->id);
        if (table == nullptr) {
            // The missing table has no prestige row, so the violation points at the upgrade's own
            // row, where the exclusion flag would also be set.
            violations.Add(ContentFiles::LevelUpgrades, UpgradeRow(records, upgrade->id),
                           fmt::format("{} has no prestige table and is not excluded from prestige", upgrade->id));
        } else if (table->MaxPrestigeLevel() != shipTable->MaxPrestigeLevel()) {
            violations.Add(
                ContentFiles::Prestige, PrestigeRow(records, upgrade->id),
                fmt::format("the prestige table of {} has {} levels, that of its ship {} has {}", upgrade->id,
                            table->MaxPrestigeLevel(), owner->id, shipTable->MaxPrestigeLevel()));
        }
    }
}

// Works in two passes for each stat upgrade. The first checks that every level has exactly one
// modifier, on the same stat and mode as level 1; the second walks the values and reports each
// step that makes the ship weaker. The second pass reads modifiers[0] without a check, so it
// relies on the first having succeeded.
void StatUpgradesHaveOneModifierAndNeverLoseValue(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    for (const auto& upgrade : records.levelUpgrades) {
        const auto* stat = dynamic_cast<const ProcessingPipelineLevelUpgradeConfig*>(upgrade.get());
        // Entry 0 is not a level, so fewer than two entries means there is no level 1, and the
        // reads of levels[1] below would run past the end.
        if (stat == nullptr || stat->levels.size() < 2) continue;
        bool single = true;
        for (size_t level = 1; level < stat->levels.size(); ++level) {
            const auto& modifiers = stat->levels[level].modifiers;
            const auto& first = stat->levels[1].modifiers;
            const int row = UpgradeRow(records, stat->id, static_cast<int>(level));
            if (modifiers.size() != 1) {
                violations.Add(ContentFiles::LevelUpgrades, row,
                               fmt::format("level {} of {} has {} modifiers; a stat upgrade has exactly one a level",
                                           level, stat->id, modifiers.size()));
                // The size test on level 1 must come first, as first[0] does not exist if that
                // level is empty. When level 1 itself has the wrong count, later levels are judged
                // only by their own count.
                single = false;
            } else if (first.size() == 1 && (modifiers[0].id != first[0].id || modifiers[0].mode != first[0].mode)) {
                violations.Add(
                    ContentFiles::LevelUpgrades, row,
                    fmt::format("level {} of {} modifies another stat or stage than level 1", level, stat->id));
                single = false;
            }
        }
        // One malformed level drops the value check for the whole upgrade, since its values no
        // longer form a single comparable series.
        if (!single) continue;

        // The player meets the values in this order: every level at prestige 1, then, after each prestige, the
        // top level carried over and every level again at the next multiplier.
        const Mode mode = stat->levels[1].modifiers[0].mode;
        // The sign lets one comparison serve both kinds of stat. For a cooldown going from 5 to 4,
        // -1 * (4 - 5) is 1 and passes; going from 4 to 5 gives -1 and is reported.
        const double direction = LowerIsStronger(stat->levels[1].modifiers[0].id) ? -1 : 1;
        // The series starts from the value that changes nothing, 1 for a factor and 0 for the
        // other modes, so level 1 is tested too. A first factor of 0.9 on a higher-is-stronger
        // stat is already a loss.
        double previous = mode == Mode::Multiply ? 1 : 0;
        const std::vector<double> multipliers = ValueMultipliers(records, *stat);
        for (size_t p = 0; p < multipliers.size(); ++p) {
            for (size_t level = 1; level < stat->levels.size(); ++level) {
                // The previous value is not reset between multipliers, so level 1 after a prestige
                // is compared with the top level before it. Values 10 and 20 with multipliers 1
                // and 1.5 give 10, 20, 15, 30, and the 15 is reported as level 1 at prestige level
                // 2. With multipliers 1 and 2 the series is 10, 20, 20, 40 and passes, because an
                // equal value is no loss.
                const double value = stat->levels[level].modifiers[0].value.ToDouble() * multipliers[p];
                if (direction * (value - previous) < 0) {
                    violations.Add(ContentFiles::LevelUpgrades, UpgradeRow(records, stat->id, static_cast<int>(level)),
                                   fmt::format("level {} of {} at prestige level {} makes it weaker: {} after {}",
                                               level, stat->id, p + 1, value, previous));
                }
                // This moves on even after a violation, so one dip is reported once and the next
                // level is measured from the dip, not from the earlier peak.
                previous = value;
            }
        }
    }
}

void ResearchCostsIncludeShards(const Content& content, Violations& violations) {
    for (const auto& upgrade : content.records.levelUpgrades) {
        const ships::BuildingConfig* owner = SoleOwner(content.records, upgrade->id);
        // Shards are demanded only of upgrades whose single owner is the research ship; an upgrade
        // shared with another ship is passed over here.
        if (owner == nullptr || owner->id != ids::BuildingIds::ResearchBuilding) continue;
        for (int level = 1; level <= upgrade->MaxLevel(); ++level) {
            const auto items = upgrade->levelUpCosts[static_cast<size_t>(level)].Items();
            // Shards may stand beside other items in the cost. On an empty list none_of is true,
            // so a level that costs nothing is reported here as well as by
            // UpgradesHaveACostPerLevel.
            if (std::ranges::none_of(items,
                                     [](const auto& item) { return item.Id() == ids::ItemIds::Match::Shards; })) {
                violations.Add(ContentFiles::LevelUpgrades, UpgradeRow(content.records, upgrade->id, level),
                               fmt::format("level {} of the research upgrade {} costs no shards", level, upgrade->id));
            }
        }
    }
}

// Checks what the sanctuary offers for selection: its default must be among the choices, and each
// choice must modify a stat and be excluded from prestige. Content without a sanctuary passes.
void SanctuarySelectableUpgrades(const Content& content, Violations& violations) {
    const ships::SanctuaryBuildingConfig* sanctuary = Sanctuary(content.records);
    if (sanctuary == nullptr) return;
    const int shipRow = ShipRow(content.records, sanctuary->id);
    if (!IsSanctuarySelectable(content.records, SanctuaryDefaultUpgrade)) {
        violations.Add(
            ContentFiles::Ships, shipRow,
            fmt::format("the sanctuary's selectable upgrades lack its default, {}", SanctuaryDefaultUpgrade));
    }
    for (const std::string& id : sanctuary->sanctuaryUpgradeIds) {
        const LevelUpgradeConfig* upgrade = content.records.FindLevelUpgrade(id);
        // An id without a record has nothing to inspect here and is already reported by
        // UpgradesHaveOneOwner through CheckListedUpgrades.
        if (upgrade == nullptr) continue;
        const int row = UpgradeRow(content.records, id);
        if (dynamic_cast<const ProcessingPipelineLevelUpgradeConfig*>(upgrade) == nullptr) {
            violations.Add(ContentFiles::LevelUpgrades, row,
                           fmt::format("the sanctuary can select {}, which modifies no stat", id));
        }
        // This test is independent of the one above, so a single upgrade can be reported for both
        // reasons.
        if (!upgrade->isExcludedFromPrestige) {
            violations.Add(ContentFiles::LevelUpgrades, row,
                           fmt::format("the sanctuary can select {}, which is not excluded from prestige", id));
        }
    }
}

// Looks for the reserved id in each place that could bring it into use: the upgrade records, the
// ships' lists, the sanctuary's choices and the prestige tables. The places are tested separately
// because a leftover reference can exist without a record. The message is the same for all, so the
// file and row tell them apart.
void TapDamage1StaysUnused(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    const std::string message = fmt::format("the id \"{}\" is reserved and stays unused", ReservedUpgradeId);
    if (records.FindLevelUpgrade(ReservedUpgradeId) != nullptr) {
        violations.Add(ContentFiles::LevelUpgrades, UpgradeRow(records, ReservedUpgradeId), message);
    }
    for (const auto& ship : records.ships) {
        if (std::ranges::find(ship->levelUpgradeIds, ReservedUpgradeId) != ship->levelUpgradeIds.end()) {
            violations.Add(ContentFiles::Ships, ShipRow(records, ship->id), message);
        }
    }
    if (IsSanctuarySelectable(records, ReservedUpgradeId)) {
        violations.Add(ContentFiles::Ships, ShipRow(records, ids::BuildingIds::SanctuaryBuilding), message);
    }
    if (records.prestige.FindLevelUpgrade(ReservedUpgradeId) != nullptr) {
        violations.Add(ContentFiles::Prestige, PrestigeRow(records, ReservedUpgradeId), message);
    }
}

}  // namespace px::content_check
