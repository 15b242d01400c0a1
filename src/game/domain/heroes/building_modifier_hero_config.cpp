/*
 * Reads the hero sheet into one config per hero. The rows of a hero are grouped twice, once by
 * star level and once by level, and both lists start with an empty entry so that a level can be
 * used directly as an index.
 */
#include "game/domain/heroes/building_modifier_hero_config.h"

#include "common/sheets/common_cells.h"
#include "game/domain/equipment/modifier_rows.h"

namespace px::heroes {

std::vector<BuildingModifierHeroConfig> BuildingModifierHeroConfig::AllFromSheet(const sheets::Table& table) {
    std::vector<BuildingModifierHeroConfig> heroes;
    for (const auto& [id, item] : table.GetTableItems("Id")) {
        BuildingModifierHeroConfig& hero = heroes.emplace_back();
        hero.id = id;
        hero.displayName = item.Get<std::string>("DisplayName");
        hero.description = item.Get<std::string>("Description");
        hero.buildingToAssignId = item.Get<std::string>("BuildingToAssignId");
        hero.rarityId = item.Get<std::string>("RarityId");
        hero.unlockedIcon = item.Get<std::string>("UnlockedIcon");
        hero.lockedIcon = item.Get<std::string>("LockedIcon");
        hero.buildingToBeUnlockedId = item.Get<std::string>("BuildingToBeUnlockedId");
        hero.buildingToBeUnlockedTier = item.Get<int32_t>("BuildingToBeUnlockedTier");

        // Narrowing to the hero's own rows keeps the two groupings below from mixing heroes.
        const sheets::Table rows = item.ToTable();
        // The blank entry 0 is also what MaxStarLevel counts on: three star groups give four
        // entries and a maximum of 3.
        hero.starLevels.assign(1, {});
        for (const auto& [starLevel, group] : rows.GetTableItems("StarLevel")) {
            // Entries land by position, not by the group's key, so the sheet has to list star
            // levels as 1, 2, 3 without gaps. The same holds for the levels below.
            hero.starLevels.push_back(
                {.maxLevel = group.Get<int32_t>("MaxLevel"), .shardsRequired = group.Get<int32_t>("ShardsRequired")});
        }
        hero.levels.assign(1, {});
        for (const auto& [level, group] : rows.GetTableItems("Level")) {
            Level& entry = hero.levels.emplace_back();
            entry.levelUpCost = group.Get<inventory::SerializableInventoryItemCollection>("LevelUpCost");
            for (const equipment::ModifierRow& row : equipment::ReadModifierRows(group, true)) {
                entry.modifiers.push_back(
                    {.id = row.id, .displayName = row.displayName, .value = row.value, .mode = row.mode});
            }
        }
    }
    return heroes;
}

}  // namespace px::heroes
