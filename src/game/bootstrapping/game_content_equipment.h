#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "common/crafting_rarities/equipment_crafting_item_rarity.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/sheets/table.h"
#include "game/domain/equipment/equipment_config.h"
#include "game/domain/equipment/equipment_set_config.h"

namespace px::game {

// Reads one sheet of the content folder by its file name, keeping it for the content's checks.
using ContentSheetReader = std::function<const sheets::Table&(std::string_view file)>;

struct EquipmentContentFiles {
    static constexpr std::string_view Items = "sheets/equipment.csv";
    static constexpr std::string_view Sets = "sheets/equipment_sets.csv";
    static constexpr std::string_view CraftingRarities = "sheets/equipment_crafting_item_rarities.csv";
};

struct EquipmentContent {
    equipment::EquipmentConfigCollection items;
    equipment::EquipmentSetConfigCollection sets;
    // In sheet order, the order of every weighted walk.
    crafting_rarities::EquipmentCraftingItemRarities craftingRarities;
};

// Throws sheets::SheetError at the first cell that does not read.
EquipmentContent ReadEquipmentContent(const ContentSheetReader& read);

// The item and set collections, each an asset with an empty Id. The crafting rarities are no asset: the composition
// root takes them in its settings.
void AddEquipmentAssets(const EquipmentContent& content,
                        std::vector<std::shared_ptr<dependency_injection::IBindingObserver>>& assets);

}  // namespace px::game
