/*
 * Turns the equipment sheet into item configurations. Rows are grouped by Id, then within an item
 * by Level, and each level group yields a cost and a list of modifiers. A cell that does not read
 * ends the whole load with an exception, so no partly filled collection is returned.
 */
#include "game/domain/equipment/equipment_config.h"

#include <optional>

#include "common/sheets/common_cells.h"
#include "game/domain/equipment/modifier_rows.h"

namespace px::equipment {

namespace {

// The error carries the item's id, its first row and the file, so that the bad cell can be found
// in the sheet.
Color ReadPrimaryColor(const sheets::TableItem& item, const std::string& id) {
    const std::string text = item.Get<std::string>("PrimaryPresentationColor");
    if (const std::optional<Color> color = Color::Parse(text)) return *color;
    throw sheets::SheetError(sheets::SheetErrorKind::Format, "Faile to parse primary color for equipment config " + id,
                             "primarypresentationcolor", item.Origin().firstRow, item.Origin().file);
}

}  // namespace

EquipmentConfigCollection EquipmentConfigCollection::FromSheet(const sheets::Table& table) {
    EquipmentConfigCollection collection;
    for (const auto& [id, item] : table.GetTableItems("Id")) {
        EquipmentConfig& config = collection.configs.emplace_back();
        config.id = id;
        config.displayName = item.Get<std::string>("DisplayName");
        config.setId = item.Get<std::string>("SetId");
        config.sortIndex = item.Get<int32_t>("SortIndex");
        config.unlockedIcon = item.Get<std::string>("UnlockedIcon");
        config.lockedIcon = item.Get<std::string>("LockedIcon");
        config.primaryPresentationColor = ReadPrimaryColor(item, id);
        // Reserves index 0 for the locked state, so the first Level group lands at index 1: three
        // groups give four entries and a MaxLevel of 3. The index comes from the group's position;
        // the Level cell's own value is not used.
        config.levels.assign(1, {});
        const sheets::Table rows = item.ToTable();
        for (const auto& [level, group] : rows.GetTableItems("Level")) {
            EquipmentConfig::Level& entry = config.levels.emplace_back();
            entry.levelUpCost = group.Get<inventory::SerializableInventoryItemCollection>("LevelUpCost");
            for (const ModifierRow& row : ReadModifierRows(group, true)) {
                entry.modifiers.push_back(
                    {.id = row.id, .displayName = row.displayName, .value = row.value, .mode = row.mode});
            }
        }
    }
    return collection;
}

}  // namespace px::equipment
