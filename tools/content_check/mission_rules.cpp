/*
 * Checks the claimable mission chain, the exploration chain, the rocket's tiers and its upgrade
 * tracks. Helpers turn an id, a position or an index back into a sheet row, and CheckIndexedChain
 * holds the test for repeats and gaps that both chains share. The claimable missions are covered
 * by two rules: one compares each mission with the ships and upgrades it names, the other walks
 * the chain in order and remembers which ships it has had built. The two Append functions report
 * nothing and collect item lists and modifier uses for their caller.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "content_facts.h"
#include "content_rules.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/presentation/space_exploration/space_exploration_page_scene.h"

namespace px::content_check {

namespace {

using game::GameContentRecords;
using game::MissionContentFiles;
using Ids = ids::ProcessingPipelineIds;

// Unlike the other two required tracks, this one is named here and not by a pipeline id.
// RocketUpgradeTracksCoverTheirStats asks only that it exists and has levels with a price, not
// that its levels carry a modifier of this name.
constexpr std::string_view LuckyChanceTrack = "LuckyChance";

// The first row of the n-th item keyed by the column, 0 when the sheet or the item is missing.
int NthItemRow(const GameContentRecords& records, std::string_view file, std::string_view keyColumn, size_t n) {
    const auto table = records.tables.find(file);
    // A sheet that is not in the tables and a sheet without the key column end alike in row 0.
    if (table == records.tables.end() || !table->second.Data().Contains(sheets::Lowered(keyColumn))) return 0;
    const sheets::ItemMap& items = table->second.GetTableItems(keyColumn);
    // n counts from 0, so n equal to Count() is already past the last item, and stepping the
    // iterator there would give nothing to read.
    if (n >= items.Count()) return 0;
    // The rows of one item are grouped under its key, so this is not simply n rows down: with
    // items that start on rows 2, 5 and 9, n = 1 gives 5.
    return std::next(items.begin(), static_cast<std::ptrdiff_t>(n))->second.Origin().firstRow;
}

int ClaimableRow(const GameContentRecords& records, std::string_view id) {
    return records.RowOf(MissionContentFiles::ClaimableMissions, "Id", id);
}

// RowOf searches by text, so the number is turned into its decimal form first.
int ExplorationRow(const GameContentRecords& records, int32_t position) {
    return records.RowOf(MissionContentFiles::ExplorationMissions, "PositionIndex", std::to_string(position));
}

// Row 0 of a track is its first row; level n is the n-th item of its "Level" groups.
int TrackRow(const GameContentRecords& records, std::string_view trackId, size_t level) {
    const int first = records.RowOf(MissionContentFiles::ExplorationRocketUpgrades, "Id", trackId);
    const auto table = records.tables.find(MissionContentFiles::ExplorationRocketUpgrades);
    // The code below takes a first row other than 0 to mean that the track is in the sheet, and
    // uses the result of Find on that ground, so this return must stay ahead of it.
    if (first == 0 || table == records.tables.end()) return first;
    const sheets::TableItem* item = table->second.GetTableItems("Id").Find(std::string(trackId));
    // The track's rows become a table of their own, so that its levels are counted from its own
    // start and not across the whole sheet. The table stays a named local because levels may refer
    // into it.
    const sheets::Table rows = item->ToTable();
    const sheets::ItemMap& levels = rows.GetTableItems("Level");
    // A level beyond the last group falls back on the track's first row, so a report still points
    // at the right track.
    if (level >= levels.Count()) return first;
    return std::next(levels.begin(), static_cast<std::ptrdiff_t>(level))->second.Origin().firstRow;
}

// Positions first..first + n − 1, each once: the chain stops at the first gap, so anything past it is never
// reached.
template <class Entry, class Position, class Row>
void CheckIndexedChain(const std::vector<Entry>& entries, int32_t first, std::string_view file, std::string_view what,
                       Position position, Row row, Violations& violations) {
    // In sheet order, so that a repeat is reported where it is written the second time.
    std::vector<std::pair<int, int32_t>> written;
    written.reserve(entries.size());
    // The row comes first in the pair, so the sort goes by row, and by index only within one row.
    for (const Entry& entry : entries) written.emplace_back(row(entry), position(entry));
    std::ranges::sort(written);
    std::map<int32_t, int> rows;
    for (const auto& [at, index] : written) {
        // The map keeps the row of the first use and puts the indexes in order for the walk below.
        // Indexes 0, 1, 1, 3 leave 0, 1, 3 here: the second 1 is reported now, and 3 below,
        // because the chain ends before 2.
        if (!rows.emplace(index, at).second) {
            violations.Add(file, at, fmt::format("{} {} is given twice", what, index));
        }
    }
    // An empty list passes without a report, which is why both callers test for one themselves. An
    // index below first is caught as well: positions 0 and 1 with first 1 fail at once on 0.
    int32_t expected = first;
    for (const auto& [index, at] : rows) {
        if (index != expected) {
            violations.Add(
                file, at,
                fmt::format("{} {} follows a gap: the chain, from {}, ends before {}", what, index, first, expected));
            // After a gap each later index would differ from the expected one too, so a single
            // report stands for the whole tail.
            return;
        }
        ++expected;
    }
}

// Looks up the ship and reports an unknown id in one step. A null result has therefore been
// reported already; callers only leave out the checks that need the ship.
const ships::BuildingConfig* Ship(const GameContentRecords& records, std::string_view id, std::string_view file,
                                  int row, std::string_view mission, Violations& violations) {
    const ships::BuildingConfig* ship = records.FindShip(id);
    if (ship == nullptr) violations.Add(file, row, fmt::format("the mission {} names no ship \"{}\"", mission, id));
    return ship;
}

// Only the id is compared; a modifier counts whatever its mode or value.
bool HasModifierOf(const space_exploration::SpaceExplorationMissionRocketUpgradeConfig::Level& level,
                   std::string_view statId) {
    return std::ranges::any_of(level.modifiers, [&](const auto& modifier) { return modifier.id == statId; });
}

}  // namespace

// Tests the indexes of all configs together, then goes through each kind of mission in its own
// loop and compares it with the records it names. A mission with a wrong index still has its goal
// checked.
void ClaimableMissionsFormOneChain(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    const auto configs = records.missions.claimableMissions.Configs();
    constexpr std::string_view File = MissionContentFiles::ClaimableMissions;
    if (configs.empty()) violations.Add(File, 0, "the claimable mission chain has no mission");
    CheckIndexedChain(
        configs, 0, File, "the claimable mission index",
        [](const claimable_missions::ClaimableMissionConfig* config) { return config->missionIndex; },
        [&](const claimable_missions::ClaimableMissionConfig* config) { return ClaimableRow(records, config->id); },
        violations);

    for (const auto& config : records.missions.claimableMissions.reachBuildingTierMissionConfigs) {
        const int row = ClaimableRow(records, config.id);
        const auto* ship = Ship(records, config.buildingId, File, row, config.id, violations);
        // The tier may run from 1 up to and including MaxTier(): for a ship with 5 tiers, 0 and 6
        // are reported.
        if (ship != nullptr && (config.tier < 1 || config.tier > ship->MaxTier())) {
            violations.Add(File, row,
                           fmt::format("the mission {} asks for tier {} of {}, which has tiers 1 to {}", config.id,
                                       config.tier, ship->id, ship->MaxTier()));
        }
    }
    for (const auto& config : records.missions.claimableMissions.reachBuildingPrestigeLevelMissionConfigs) {
        const int row = ClaimableRow(records, config.id);
        if (Ship(records, config.buildingId, File, row, config.id, violations) == nullptr) continue;
        const prestige::PrestigeBuildingConfig* table = records.prestige.FindBuilding(config.buildingId);
        // A ship without a prestige table counts as reaching 0. No goal can then pass the next
        // test, which wants at least 2 and at most 0.
        const int top = table == nullptr ? 0 : table->MaxPrestigeLevel();
        if (config.prestigeLevel < 2 || config.prestigeLevel > top) {
            violations.Add(File, row,
                           fmt::format("the mission {} asks for prestige level {} of {}, which reaches 2 to {}",
                                       config.id, config.prestigeLevel, config.buildingId, top));
        }
    }
    for (const auto& config : records.missions.claimableMissions.reachLevelUpgradeMissionConfigs) {
        const int row = ClaimableRow(records, config.id);
        const level_upgrades::LevelUpgradeConfig* upgrade = records.FindLevelUpgrade(config.levelUpgradeId);
        if (upgrade == nullptr) {
            violations.Add(
                File, row,
                fmt::format("the mission {} names no level upgrade \"{}\"", config.id, config.levelUpgradeId));
            // The checks that follow read the upgrade's top level, so they cannot run without it.
            continue;
        }
        // One ship that lists the upgrade is enough. The level test further down runs whatever the
        // answer, so a mission can get both reports.
        const bool owned = std::ranges::any_of(records.ships, [&](const auto& ship) {
            return std::ranges::find(ship->levelUpgradeIds, config.levelUpgradeId) != ship->levelUpgradeIds.end();
        });
        if (!owned) {
            violations.Add(File, row,
                           fmt::format("the mission {} names {}, which no ship lists, so it cannot be built", config.id,
                                       config.levelUpgradeId));
        }
        if (config.level < 1 || config.level > upgrade->MaxLevel()) {
            violations.Add(File, row,
                           fmt::format("the mission {} asks for level {} of {}, which has levels 1 to {}", config.id,
                                       config.level, config.levelUpgradeId, upgrade->MaxLevel()));
        }
    }
}

// Replays the chain and keeps the set of ships built so far. Say mission 0 asks for a tier of ship
// A, mission 1 for a prestige level of A and mission 2 for an upgrade of B: 0 adds A, 1 passes,
// and 2 is reported if B is not the Mothership, even when mission 3 would build it.
void ClaimableMissionsCanBeMetInOrder(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    constexpr std::string_view File = MissionContentFiles::ClaimableMissions;
    // What each mission asks about: its ship, and whether reaching the goal builds that ship.
    struct Goal {
        std::string id;
        std::string shipId;
        // Set for the tier missions only.
        bool builds = false;
    };
    // Keyed by index, so the walk follows the chain whatever the order of the three loops that
    // fill it. A repeated index keeps only the mission written last; the repeat itself is a matter
    // for CheckIndexedChain.
    std::map<int32_t, Goal> chain;
    const auto& missions = records.missions.claimableMissions;
    for (const auto& config : missions.reachBuildingTierMissionConfigs) {
        chain[config.missionIndex] = {.id = config.id, .shipId = config.buildingId, .builds = true};
    }
    for (const auto& config : missions.reachBuildingPrestigeLevelMissionConfigs) {
        chain[config.missionIndex] = {.id = config.id, .shipId = config.buildingId};
    }
    for (const auto& config : missions.reachLevelUpgradeMissionConfigs) {
        // When there are several owners, the first one stands for the upgrade. Without an owner
        // the ship id stays empty and the walk skips the mission, as an upgrade that no ship lists
        // is reported by ClaimableMissionsFormOneChain.
        const auto owners = OwnersOf(records, config.levelUpgradeId);
        chain[config.missionIndex] = {.id = config.id, .shipId = owners.empty() ? "" : owners.front()->id};
    }
    // The chain begins once the tutorial is over, and the tutorial has the player build the Mothership.
    std::set<std::string, std::less<>> built{std::string(ids::BuildingIds::MissionControlBuilding)};
    // A mission about a ship that no earlier mission has led the player to build asks for what the chain has not
    // yet shown: the player meets it only by chance, and a bot that follows the chain never does.
    for (const auto& [index, goal] : chain) {
        if (goal.shipId.empty()) continue;
        if (goal.builds) {
            // A tier mission is never reported here; it opens its ship for the missions after it.
            built.insert(goal.shipId);
        } else if (!built.contains(goal.shipId)) {
            violations.Add(
                File, ClaimableRow(records, goal.id),
                fmt::format("the mission {} asks about {} before any mission has it built", goal.id, goal.shipId));
        }
    }
}

void ExplorationMissionsFormOneChain(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    const auto& missions = records.missions.explorationMissions.configs;
    constexpr std::string_view File = MissionContentFiles::ExplorationMissions;
    if (missions.empty()) violations.Add(File, 0, "the exploration chain has no mission");
    // Positions start at 1 here, while the claimable indexes start at 0.
    CheckIndexedChain(
        missions, 1, File, "the exploration mission position",
        [](const space_exploration::SpaceExplorationMissionConfig& mission) { return mission.positionIndex; },
        [&](const space_exploration::SpaceExplorationMissionConfig& mission) {
            return ExplorationRow(records, mission.positionIndex);
        },
        violations);

    for (const auto& mission : missions) {
        const int row = ExplorationRow(records, mission.positionIndex);
        // The star map has a marker for each mission up to its size; a mission beyond it would never be shown.
        if (mission.positionIndex > presentation::explore::MissionMarkerCount) {
            violations.Add(File, row,
                           fmt::format("mission {} has no marker: the star map shows {} missions",
                                       mission.positionIndex, presentation::explore::MissionMarkerCount));
        }
        // A duration of zero passes. The negated form reports whatever fails the comparison, not
        // only a value that compares as less.
        if (!(mission.missionDuration >= BigDouble::Zero())) {
            violations.Add(File, row, fmt::format("mission {} has a negative duration", mission.positionIndex));
        }
        if (mission.heroXpReward < 0) {
            violations.Add(File, row, fmt::format("mission {} takes hero experience away", mission.positionIndex));
        }
        // The claimable store is restored with crafting items only; anything else makes every later start fail.
        for (const inventory::InventoryItem& item : mission.completionRewards.Items()) {
            // Both tests are needed: a crafting item in a float stack fails the first, an int
            // stack of some other item fails the second. Each stack that fails gets its own
            // report.
            if (item.AsStack<int32_t>() == nullptr || !crafting_rarities::IsCraftingItem(item.Id())) {
                violations.Add(File, row,
                               fmt::format("mission {} rewards \"{}\"; exploration rewards are int stacks of crafting "
                                           "items only",
                                           mission.positionIndex, item.Id()));
            }
        }
    }
}

void RocketTiersSpeedUp(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    const auto& tiers = records.missions.rocket.tiers;
    constexpr std::string_view File = MissionContentFiles::ExplorationRocket;
    // Tier numbers are indexes into this vector, so tier 1 exists only when there are at least two
    // entries.
    if (tiers.size() < 2) {
        violations.Add(File, 0, "the rocket has no tier 1");
        return;
    }
    for (size_t tier = 1; tier < tiers.size(); ++tier) {
        // Entry 0 has no item in the sheet, so tiers and sheet items are one apart: tier 1 is item
        // 0 and tier 3 is item 2.
        const int row = NthItemRow(records, File, "Tier", tier - 1);
        if (!(tiers[tier].explorationSpeed > BigDouble::Zero())) {
            violations.Add(File, row, fmt::format("tier {} has no exploration speed above 0", tier));
        }
        // The requirement must rise strictly: with 100, 250 and 250 for tiers 1 to 3, tier 3 is
        // reported. Tier 1 is not compared with entry 0.
        if (tier >= 2 && tiers[tier].rocketXpRequired <= tiers[tier - 1].rocketXpRequired) {
            violations.Add(File, row,
                           fmt::format("tier {} needs {} rocket-xp, no more than tier {}: it can never be reached",
                                       tier, tiers[tier].rocketXpRequired, tier - 1));
        }
    }
}

// Works in three passes: the required tracks exist, two of them carry a modifier of their own stat
// on every level, and all tracks, required or not, have levels to buy at a price above zero.
void RocketUpgradeTracksCoverTheirStats(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    constexpr std::string_view File = MissionContentFiles::ExplorationRocketUpgrades;
    const auto& tracks = records.missions.rocketUpgrades;
    // Gives the address of the entry inside the records, or null when no track has the id.
    const auto track = [&](std::string_view id) {
        const auto found =
            std::ranges::find(tracks, id, &space_exploration::SpaceExplorationMissionRocketUpgradeConfig::id);
        return found == tracks.end() ? nullptr : &*found;
    };
    for (std::string_view id : {Ids::SpaceExplorationMissionRocketSpeed, Ids::MaxIdleTimeSeconds, LuckyChanceTrack}) {
        if (track(id) == nullptr) violations.Add(File, 0, fmt::format("there is no upgrade track \"{}\"", id));
    }
    // The rocket page shows the gain of the next level from the modifier of the track's own stat in both rows.
    for (std::string_view id : {Ids::SpaceExplorationMissionRocketSpeed, Ids::MaxIdleTimeSeconds}) {
        const auto* upgrade = track(id);
        // The loop above has already reported a missing track.
        if (upgrade == nullptr) continue;
        // Level 0 counts here, although it is not one to buy; the price loop below starts at 1.
        for (size_t level = 0; level < upgrade->levels.size(); ++level) {
            if (!HasModifierOf(upgrade->levels[level], id)) {
                violations.Add(File, TrackRow(records, id, level),
                               fmt::format("level {} of the track {} has no modifier of the stat {}", level, id, id));
            }
        }
    }
    for (const auto& upgrade : tracks) {
        // A track that holds only level 0 is reported on its first row, and the price loop then
        // has nothing to do.
        if (upgrade.levels.size() < 2) {
            violations.Add(File, TrackRow(records, upgrade.id, 0),
                           fmt::format("the track {} has no level to buy", upgrade.id));
        }
        for (size_t level = 1; level < upgrade.levels.size(); ++level) {
            if (!(upgrade.levels[level].levelUpCost.Amount() > BigDouble::Zero())) {
                violations.Add(File, TrackRow(records, upgrade.id, level),
                               fmt::format("level {} of the track {} costs nothing", level, upgrade.id));
            }
        }
    }
}

// The exploration rewards are left out: they reach the claimable store, not the player inventory, with every
// "random-crafting-item" already drawn; ExplorationMissionsFormOneChain checks them.
void AppendMissionItemLists(const GameContentRecords& records, std::vector<ItemListUse>& lists) {
    for (const claimable_missions::ClaimableMissionConfig* config : records.missions.claimableMissions.Configs()) {
        // The entry points at the rewards inside the config, so the configs must outlive the list.
        lists.push_back({MissionContentFiles::ClaimableMissions, ClaimableRow(records, config->id),
                         fmt::format("the rewards of the claimable mission {}", config->id), &config->claimRewards});
    }
}

// Flattens the rocket tiers and the track levels into one entry for each modifier, with its value
// as a double. Modifiers of the same tier or level share a row.
void AppendMissionModifierUses(const GameContentRecords& records, std::vector<ModifierUse>& uses) {
    const auto& tiers = records.missions.rocket.tiers;
    // Starting at 1 also keeps tier - 1 in range: size_t is unsigned, so 0 - 1 would wrap to a
    // huge index. A rocket with no tier 1 adds nothing.
    for (size_t tier = 1; tier < tiers.size(); ++tier) {
        const int row = NthItemRow(records, MissionContentFiles::ExplorationRocket, "Tier", tier - 1);
        for (const auto& modifier : tiers[tier].modifiers) {
            uses.push_back({MissionContentFiles::ExplorationRocket, row, fmt::format("rocket tier {}", tier),
                            modifier.id, modifier.mode, modifier.value.ToDouble()});
        }
    }
    for (const auto& upgrade : records.missions.rocketUpgrades) {
        // Starts at 0, unlike the tiers, because level n of a track is the n-th group of its rows,
        // with no offset.
        for (size_t level = 0; level < upgrade.levels.size(); ++level) {
            for (const auto& modifier : upgrade.levels[level].modifiers) {
                uses.push_back({MissionContentFiles::ExplorationRocketUpgrades, TrackRow(records, upgrade.id, level),
                                upgrade.id, modifier.id, modifier.mode, modifier.value.ToDouble()});
            }
        }
    }
}

}  // namespace px::content_check
