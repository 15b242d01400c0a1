/*
 * Checks the crafting rarities, the starting items, the equipment with its sets, and the stats
 * that equipment and heroes change. Each rule walks the records, looks up the sheet row for its
 * message and adds a violation; it goes on after a finding, so one run can report many. Links
 * between two tables are mostly tested in both directions, because a lookup from one side cannot
 * notice an entry that is missing on the other. The file-local helpers hold the row lookup and the
 * duplicate test for costs.
 */
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "content_facts.h"
#include "content_rules.h"

namespace px::content_check {

namespace {

using equipment::EquipmentConfig;
using game::EquipmentContentFiles;
using processing_pipelines::Mode;

// The complete list of allowed rarity ids. CraftingRaritiesHoldCraftingItems requires these four
// and rejects any other, so a new rarity has to be added here as well as in the content.
constexpr std::array<std::string_view, 4> RarityIds = {"Essential", "Rare", "Epic", "Legendary"};

// Finds the sheet row by the value in the Id column, so messages point at the row that holds the
// id and not at the item's position in the list.
int ItemRow(const Content& content, std::string_view id) {
    return content.records.RowOf(EquipmentContentFiles::Items, "Id", id);
}

// Reports repeats within one cost. The caller supplies the wording in what, which names the item
// and level the cost belongs to.
void NameEachItemOnceInACost(const inventory::SerializableInventoryItemCollection& cost, std::string_view file, int row,
                             const std::string& what, Violations& violations) {
    std::set<std::string> seen;
    for (const inventory::InventoryItem& item : cost.Items()) {
        // insert returns false in second when the id is already in the set. An id listed three
        // times therefore gives two findings, one for each repeat.
        if (!seen.insert(item.Id()).second) {
            violations.Add(file, row, fmt::format("{} names {} more than once", what, item.Id()));
        }
    }
}

}  // namespace

// Runs two passes: the first asks that each expected rarity exists and lists known crafting items,
// the second that the content holds no rarity beyond the expected ones.
void CraftingRaritiesHoldCraftingItems(const Content& content, Violations& violations) {
    const auto& rarities = content.records.equipment.craftingRarities;
    const std::string_view file = EquipmentContentFiles::CraftingRarities;
    for (std::string_view id : RarityIds) {
        const auto rarity = std::ranges::find(rarities, id, &crafting_rarities::EquipmentCraftingItemRarity::id);
        if (rarity == rarities.end()) {
            // A missing rarity has no row to look up, so row 0 is given.
            violations.Add(file, 0, fmt::format("the crafting rarity {} is missing", id));
            // The iterator is at the end here, and the code below reads through it, so the rest
            // has to be skipped.
            continue;
        }
        const int row = content.records.RowOf(file, "Id", id);
        if (rarity->craftingItemsOfRarityIds.empty()) {
            violations.Add(file, row, fmt::format("the crafting rarity {} has no crafting item", id));
        }
        for (const std::string& item : rarity->craftingItemsOfRarityIds) {
            // Compares the exact id text. An unknown id is reported once for each time the rarity
            // lists it.
            if (std::ranges::find(crafting_rarities::AllCraftingItemIds, item) ==
                crafting_rarities::AllCraftingItemIds.end()) {
                violations.Add(file, row,
                               fmt::format("the crafting rarity {} lists {}, which is no crafting item", id, item));
            }
        }
    }
    // The first pass starts from the expected ids and would not see an extra rarity; this one
    // starts from the content to catch it.
    for (const auto& rarity : rarities) {
        if (std::ranges::find(RarityIds, rarity.id) == RarityIds.end()) {
            violations.Add(file, content.records.RowOf(file, "Id", rarity.id),
                           fmt::format("{} is none of the four crafting rarities", rarity.id));
        }
    }
}

void NoRandomCraftingItemAmongStartingItems(const Content& content, Violations& violations) {
    for (const inventory::InventoryItem& item : content.records.startingInventory.startingInventory.Items()) {
        // Compares with the one id that stands for a random pick. The ids of concrete crafting
        // items do not match and are allowed to be starting items.
        if (item.Id() == crafting_rarities::RandomCraftingItemId) {
            violations.Add(
                game::ContentFiles::StartingInventory, 2,
                "the starting items hold a random crafting item, which is drawn before any weight is seeded");
        }
    }
}

// Checks three things per level: a cost without repeats, a leading AddToMultiplier modifier, and
// values no lower than those of the level before.
void EquipmentLevelsAreTotalsLedByAMultiplier(const Content& content, Violations& violations) {
    const std::string_view file = EquipmentContentFiles::Items;
    for (const EquipmentConfig& item : content.records.equipment.items) {
        const int row = ItemRow(content, item.id);
        // With a maximum below 1 the loop below does not run, so this is the only finding such an
        // item gets here.
        if (item.MaxLevel() < 1) violations.Add(file, row, fmt::format("{} has no level", item.id));
        // Levels count from 1 and are used directly as indices, so entry 0 of levels is not a
        // level and is passed over. An item with a maximum of 3 has entries 1, 2 and 3 checked.
        for (int level = 1; level <= item.MaxLevel(); ++level) {
            const EquipmentConfig::Level& entry = item.levels[static_cast<size_t>(level)];
            NameEachItemOnceInACost(entry.levelUpCost, file, row,
                                    fmt::format("the cost of {} level {}", item.id, level), violations);
            if (entry.modifiers.empty()) {
                violations.Add(file, row, fmt::format("level {} of {} has no modifier", level, item.id));
                // front() below needs at least one modifier, so a level without any stops here.
                // Its cost has been checked already.
                continue;
            }
            // Only the first position is bound to this mode; later modifiers may use others.
            if (entry.modifiers.front().mode != Mode::AddToMultiplier) {
                violations.Add(file, row,
                               fmt::format("the first modifier of {} level {} is not AddToMultiplier", item.id, level));
            }
            // Level 1 has no earlier level to compare with, as entry 0 is not one.
            if (level == 1) continue;
            // Each level lists its whole values: a stat that loses value from one level to the next was written
            // as an increase.
            for (const auto& modifier : entry.modifiers) {
                for (const auto& before : item.levels[static_cast<size_t>(level - 1)].modifiers) {
                    // Values are compared only when both stat and mode agree, since an added
                    // amount and a multiplier are not on one scale. With 10 at level 2, a value of
                    // 10 at level 3 passes and 4 is reported.
                    if (before.id == modifier.id && before.mode == modifier.mode && modifier.value < before.value) {
                        violations.Add(file, row,
                                       fmt::format("{} level {} gives less {} than level {}: levels hold totals",
                                                   item.id, level, modifier.id, level - 1));
                    }
                }
            }
        }
    }
}

void EquipmentSetsAreFilledAndRewarded(const Content& content, Violations& violations) {
    const auto& sets = content.records.equipment.sets;
    const auto& items = content.records.equipment.items;
    const std::string_view file = EquipmentContentFiles::Sets;
    // Collects the positions of all sets so they can be judged together after the loop; sorting
    // this copy leaves the content in its own order.
    std::vector<int32_t> sortIndices;
    for (const auto& set : sets) {
        const int row = content.records.RowOf(file, "Id", set.id);
        sortIndices.push_back(set.sortIndex);
        // Membership is stored on the item, through its setId, so an empty set can only be found
        // by searching the items.
        if (std::ranges::none_of(items, [&](const EquipmentConfig& item) { return item.setId == set.id; })) {
            violations.Add(file, row, fmt::format("the set {} has no item", set.id));
        }
        if (set.setUnlockReward.Items().empty())
            violations.Add(file, row, fmt::format("the set {} has no reward", set.id));
    }
    std::ranges::sort(sortIndices);
    for (size_t i = 0; i < sortIndices.size(); ++i) {
        // After sorting, value and position have to match. Positions 2, 0, 1 become 0, 1, 2 and
        // pass; 0, 1, 1 fails at the third place, and 1, 2, 3 at the first, so repeats, gaps and a
        // wrong start are all caught.
        if (sortIndices[i] != static_cast<int32_t>(i)) {
            violations.Add(file, 0, fmt::format("the sets' SortIndex values are not 0 to {}", sets.Count() - 1));
            // One wrong position usually shifts the ones after it, so a single message covers the
            // whole list.
            break;
        }
    }
    if (sets.allSetCompletionReward.Items().empty())
        violations.Add(file, 2, "there is no reward for completing every set");
    // The other direction of the link: an item whose setId matches no set would go unnoticed in
    // the loop over the sets.
    for (const EquipmentConfig& item : items) {
        if (std::ranges::none_of(sets, [&](const auto& set) { return set.id == item.setId; })) {
            violations.Add(EquipmentContentFiles::Items, ItemRow(content, item.id),
                           fmt::format("{} belongs to the set {}, which does not exist", item.id, item.setId));
        }
    }
}

// The stat map is built once and shared by three walks. The lambda does the lookup and the
// message, so the walks differ only in file, row and owner text.
void EquipmentAndHeroModifiersNameStartUpStats(const Content& content, Violations& violations) {
    const auto stats = StartUpStats(content.records);
    const auto check = [&](std::string_view file, int row, const std::string& owner, const std::string& stat) {
        if (!stats.contains(stat)) {
            violations.Add(file, row,
                           fmt::format("{} changes the stat {}, which start-up does not create", owner, stat));
        }
    };
    for (const EquipmentConfig& item : content.records.equipment.items) {
        // Goes through the whole list, entry 0 included, so a modifier placed there must name a
        // known stat too.
        for (const auto& level : item.levels) {
            for (const auto& modifier : level.modifiers)
                check(EquipmentContentFiles::Items, ItemRow(content, item.id), item.id, modifier.id);
        }
    }
    for (const auto& hero : content.records.heroes.heroes) {
        const int row = content.records.RowOf(game::HeroContentFiles::Heroes, "Id", hero.id);
        for (const auto& level : hero.levels) {
            for (const auto& modifier : level.modifiers)
                check(game::HeroContentFiles::Heroes, row, hero.id, modifier.id);
        }
    }
    // Hero sets have no id of their own here; the ship they belong to serves as the key for the
    // row and as the name in the message.
    for (const auto& set : content.records.heroes.sets.heroSetConfigs) {
        const int row = content.records.RowOf(game::HeroContentFiles::Sets, "HeroSetBuildingId", set.buildingId);
        for (const auto& level : set.setLevelConfigs) {
            for (const auto& modifier : level.modifiers) {
                check(game::HeroContentFiles::Sets, row, "the hero set of " + set.buildingId, modifier.id);
            }
        }
    }
}

}  // namespace px::content_check
