/*
 * Checks the heroes against the tables they depend on: rarities, draw weights, ships and hero
 * sets, and then the shape of their level and star lists. In those lists the index is the level
 * number, so entry 0 is a base entry and checks start at 1. A finding names the file that would
 * need the entry: a missing draw weight is placed on the gacha file, not on the hero. Findings
 * about an absent entry use row 0, those about an existing hero the row from HeroRow.
 */
#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "content_rules.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/item_ids.h"

namespace px::content_check {

namespace {

using game::HeroContentFiles;
using heroes::BuildingModifierHeroConfig;
using ids::BuildingIds;
using processing_pipelines::Mode;

// The ships the hero collection page filters by.
constexpr std::array<std::string_view, 8> FilteredShips = {
    BuildingIds::MissionControlBuilding, BuildingIds::DroneHubBuilding,          BuildingIds::RocketHubBuilding,
    BuildingIds::KineticStrikerBuilding, BuildingIds::AsteroidDrillBuilding,     BuildingIds::LaserBuilding,
    BuildingIds::SolarMirrorBuilding,    BuildingIds::AntiMatterReactorBuilding,
};

// Looks the row up by id. The rules below call it for messages only, and the outcome of a check
// does not depend on it.
int HeroRow(const Content& content, std::string_view id) {
    return content.records.RowOf(HeroContentFiles::Heroes, "Id", id);
}

}  // namespace

// The four tests are independent, so a hero whose rarity is misspelled can be reported three
// times: as an unknown rarity, as one without a draw weight and as one without a look.
void HeroesHaveAKnownRarityAndShip(const Content& content, Violations& violations) {
    for (const BuildingModifierHeroConfig& hero : content.records.heroes.heroes) {
        if (hero.rarityId != "manager" && hero.rarityId != "commander") {
            violations.Add(
                HeroContentFiles::Heroes, HeroRow(content, hero.id),
                fmt::format("{} has the rarity \"{}\", neither \"manager\" nor \"commander\"", hero.id, hero.rarityId));
        }
        const auto& heroContent = content.records.heroes;
        // Asks only that the rarity has an entry among the weights; the size of the weight is not
        // looked at.
        if (!heroContent.gacha.GachaWeightsByRarityId().contains(hero.rarityId)) {
            violations.Add(HeroContentFiles::Gacha, 0,
                           fmt::format("the rarity \"{}\" of {} has no draw weight", hero.rarityId, hero.id));
        }
        if (std::ranges::none_of(heroContent.rarities,
                                 [&](const auto& rarity) { return rarity.id == hero.rarityId; })) {
            violations.Add(HeroContentFiles::Rarities, 0,
                           fmt::format("the rarity \"{}\" of {} has no look", hero.rarityId, hero.id));
        }
        // Compares with the full list of ships, which is not the same question as being one of
        // FilteredShips.
        if (std::ranges::find(BuildingIds::All, hero.buildingToAssignId) == BuildingIds::All.end()) {
            violations.Add(HeroContentFiles::Heroes, HeroRow(content, hero.id),
                           fmt::format("{} belongs to {}, which is no ship", hero.id, hero.buildingToAssignId));
        }
    }
}

// Two steps together give the result: each filtered ship needs a hero, and each hero's ship needs
// a set, so a pass means that each filtered ship has both.
void EveryFilteredShipHasAHeroAndASet(const Content& content, Violations& violations) {
    const auto& heroes = content.records.heroes;
    for (std::string_view ship : FilteredShips) {
        if (std::ranges::none_of(heroes.heroes, [&](const auto& hero) { return hero.buildingToAssignId == ship; })) {
            violations.Add(HeroContentFiles::Heroes, 0, fmt::format("no hero belongs to {}", ship));
        }
    }
    // Goes hero by hero, so two heroes of one ship without a set give two identical messages.
    for (const auto& hero : heroes.heroes) {
        if (std::ranges::none_of(heroes.sets.heroSetConfigs,
                                 [&](const auto& set) { return set.buildingId == hero.buildingToAssignId; })) {
            violations.Add(HeroContentFiles::Sets, 0,
                           fmt::format("the heroes of {} have no set", hero.buildingToAssignId));
        }
    }
}

void HeroLevelsLeadWithAFactorAndCostHeroXp(const Content& content, Violations& violations) {
    for (const BuildingModifierHeroConfig& hero : content.records.heroes.heroes) {
        const int row = HeroRow(content, hero.id);
        // Starts at 1 to pass over the base entry. A hero with an empty list or the base entry
        // alone gets no finding from this loop.
        for (size_t level = 1; level < hero.levels.size(); ++level) {
            const auto& entry = hero.levels[level];
            // The empty test has to come first, because the other branch reads the first modifier.
            // Unlike the equipment rule, the loop goes on after it, so the cost of the same level
            // is still checked.
            if (entry.modifiers.empty()) {
                violations.Add(HeroContentFiles::Heroes, row,
                               fmt::format("level {} of {} has no modifier", level, hero.id));
            } else if (const Mode mode = entry.modifiers.front().mode;
                       mode != Mode::AddToMultiplier && mode != Mode::Multiply) {
                violations.Add(HeroContentFiles::Heroes, row,
                               fmt::format("the first modifier of {} level {} is neither AddToMultiplier nor Multiply",
                                           hero.id, level));
            }
            // The size is tested before front() is used, and the short circuit keeps an empty cost
            // from being read. A cost passes only with exactly one entry that is hero XP and can
            // be viewed as a stack of int32_t; two separate stacks of hero XP fail.
            const auto items = entry.levelUpCost.Items();
            if (items.size() != 1 || items.front().Id() != ids::ItemIds::Heroes::HeroXp ||
                items.front().AsStack<int32_t>() == nullptr) {
                violations.Add(
                    HeroContentFiles::Heroes, row,
                    fmt::format("the cost of {} level {} is not one int amount of \"hero-xp\"", hero.id, level));
            }
        }
    }
}

void HeroStarCapsRiseWithLevelsUpToTheLast(const Content& content, Violations& violations) {
    for (const BuildingModifierHeroConfig& hero : content.records.heroes.heroes) {
        const int row = HeroRow(content, hero.id);
        // The steps below compare star levels with each other and read the last one, so a hero
        // without any gets this message alone.
        if (hero.MaxStarLevel() < 1) {
            violations.Add(HeroContentFiles::Heroes, row, fmt::format("{} has no star level", hero.id));
            continue;
        }
        for (size_t star = 1; star < hero.starLevels.size(); ++star) {
            // Each cap must be strictly above the one before, starting from the base entry. Caps
            // of 10, 20, 30 pass; with 10, 20, 20 star level 2 is reported, since reaching it
            // would allow no further level.
            if (hero.starLevels[star].maxLevel <= hero.starLevels[star - 1].maxLevel) {
                violations.Add(HeroContentFiles::Heroes, row,
                               fmt::format("the level cap of {} star level {} does not rise", hero.id, star));
            }
            // The base entry is not covered, as the loop starts at 1; it may ask for no shards.
            if (hero.starLevels[star].shardsRequired < 1) {
                violations.Add(HeroContentFiles::Heroes, row,
                               fmt::format("{} star level {} needs no shard", hero.id, star));
            }
        }
        const int32_t top = hero.starLevels.back().maxLevel;
        // Entry 0 is no level, so 31 entries mean 30 levels and the last cap has to be 30. A
        // higher cap would allow levels that have no row, and a lower one would leave rows that
        // cannot be reached.
        if (static_cast<int32_t>(hero.levels.size()) - 1 != top) {
            violations.Add(HeroContentFiles::Heroes, row,
                           fmt::format("{} has {} level rows but its last star level caps it at {}", hero.id,
                                       hero.levels.size() - 1, top));
        }
    }
}

void AHeroComesFromTierOne(const Content& content, Violations& violations) {
    const auto& heroes = content.records.heroes.heroes;
    // none_of is true for an empty list, so content without a single hero is reported here as
    // well.
    if (std::ranges::none_of(heroes, [](const auto& hero) { return hero.buildingToBeUnlockedTier <= 1; })) {
        violations.Add(HeroContentFiles::Heroes, 0, "no hero can come from the draw at tier 1");
    }
}

}  // namespace px::content_check
