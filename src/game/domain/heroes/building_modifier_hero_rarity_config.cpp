/*
 * Reads the display name and colour of each hero rarity, in table order. A colour that does not
 * parse throws, so one bad row rejects the whole list.
 */
#include "game/domain/heroes/building_modifier_hero_rarity_config.h"

#include <optional>

namespace px::heroes {

std::vector<BuildingModifierHeroRarityConfig> BuildingModifierHeroRarityConfig::AllFromSheet(
    const sheets::Table& table) {
    std::vector<BuildingModifierHeroRarityConfig> rarities;
    for (const auto& [id, row] : table.GetRowsByKey("Id")) {
        const std::string text = row.Get<std::string>("Color");
        const std::optional<Color> color = Color::Parse(text);
        if (!color) {
            // The cell reads fine as text, so the error is raised here, with the row and file to
            // find it by.
            throw sheets::SheetError(sheets::SheetErrorKind::Format,
                                     "\"" + text + "\" is no colour (#RRGGBB or #RRGGBBAA)", "color", row.SheetRow(),
                                     table.Origin().file);
        }
        rarities.push_back({.id = id, .displayName = row.Get<std::string>("DisplayName"), .color = *color});
    }
    return rarities;
}

}  // namespace px::heroes
