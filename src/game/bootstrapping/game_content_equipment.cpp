/*
 * Reads the equipment, set and crafting rarity sheets into one EquipmentContent, then publishes
 * the first two as assets. The items and sets parse themselves, while the rarities are built here,
 * since their colour text needs checking.
 */
#include "game/bootstrapping/game_content_equipment.h"

#include <optional>
#include <string>

#include "game/bootstrapping/content_asset.h"

namespace px::game {

namespace {

// Makes one rarity per Id group. CraftingItemId is read as a list, while the other columns give
// one value for the group.
crafting_rarities::EquipmentCraftingItemRarities ReadCraftingRarities(const sheets::Table& table) {
    crafting_rarities::EquipmentCraftingItemRarities rarities;
    for (const auto& [id, item] : table.GetTableItems("Id")) {
        const std::string colour = item.Get<std::string>("Color");
        const std::optional<Color> parsed = Color::Parse(colour);
        if (!parsed) {
            // The error points at the first row of the rarity's group, which need not be the row
            // holding the colour.
            throw sheets::SheetError(sheets::SheetErrorKind::Format,
                                     "\"" + colour + "\" is no colour (#RRGGBB or #RRGGBBAA)", "color",
                                     item.Origin().firstRow, item.Origin().file);
        }
        rarities.push_back({.id = id,
                            .displayName = item.Get<std::string>("DisplayName"),
                            .color = *parsed,
                            .baseWeight = item.Get<int32_t>("BaseWeight"),
                            .craftingItemsOfRarityIds = item.GetCollection<std::string>("CraftingItemId")});
    }
    return rarities;
}

}  // namespace

EquipmentContent ReadEquipmentContent(const ContentSheetReader& read) {
    // Braced initialisers run in written order, so when several sheets are broken the items sheet
    // is reported before the sets, and the rarities last.
    return EquipmentContent{
        .items = equipment::EquipmentConfigCollection::FromSheet(read(EquipmentContentFiles::Items)),
        .sets = equipment::EquipmentSetConfigCollection::FromSheet(read(EquipmentContentFiles::Sets)),
        .craftingRarities = ReadCraftingRarities(read(EquipmentContentFiles::CraftingRarities)),
    };
}

void AddEquipmentAssets(const EquipmentContent& content,
                        std::vector<std::shared_ptr<dependency_injection::IBindingObserver>>& assets) {
    assets.push_back(ContentAsset(content.items));
    assets.push_back(ContentAsset(content.sets));
}

}  // namespace px::game
