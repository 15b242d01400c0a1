/*
 * Turns the hero-set sheet into nested config: ships, then the level rows of each ship, then the
 * modifiers of each row. Entries keep the order in which the table yields them, and for level rows
 * that matters, because the controller applies the last row whose minimum is reached.
 */
#include "game/domain/heroes/building_modifier_hero_collection_config.h"

#include "common/sheets/common_cells.h"
#include "game/domain/equipment/modifier_rows.h"

namespace px::heroes {

BuildingModifierHeroCollectionConfig BuildingModifierHeroCollectionConfig::FromSheet(const sheets::Table& table) {
    BuildingModifierHeroCollectionConfig config;
    for (const auto& [buildingId, item] : table.GetTableItems("HeroSetBuildingId")) {
        HeroSetConfig& set = config.heroSetConfigs.emplace_back();
        set.buildingId = buildingId;
        const sheets::Table rows = item.ToTable();
        for (const auto& [minimum, group] : rows.GetTableItems("SetMinHeroLevel")) {
            SetLevelConfig& row = set.setLevelConfigs.emplace_back();
            // The number is read from the cell; the group's key only separates the rows.
            row.minHeroLevel = group.Get<int32_t>("SetMinHeroLevel");
            for (const equipment::ModifierRow& modifier : equipment::ReadModifierRows(group, false)) {
                row.modifiers.push_back({.id = modifier.id, .value = modifier.value, .mode = modifier.mode});
            }
        }
    }
    return config;
}

}  // namespace px::heroes
