#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/sheets/table.h"
#include "game/domain/talents/tab_talent_collection_config.h"
#include "game/domain/talents/talent_configs.h"

namespace px::game {

// The talent sheets under the content folder.
struct TalentContentFiles {
    static constexpr std::string_view Talents = "sheets/talents.csv";
    static constexpr std::string_view Tree = "sheets/talents_tree.csv";
};

// The talents and the tree's tabs, as read from their sheets.
struct TalentContent {
    // In sheet order, each of its kind's record type.
    std::vector<std::shared_ptr<const talents::TalentConfig>> talents;
    // One per tab of talents::TalentTabIds::All, in that order.
    std::vector<talents::TabTalentCollectionConfig> tabs;
};

// Throws sheets::SheetError naming the file, row and column of a missing or bad cell, or a tab with no rows.
TalentContent ReadTalentContent(const sheets::Table& talents, const sheets::Table& tree);

// A configuration asset per talent, of its own record type and keyed by its id, and one per tab keyed by its tab id.
void AddTalentAssets(const TalentContent& content,
                     std::vector<std::shared_ptr<dependency_injection::IBindingObserver>>& assets);

}  // namespace px::game
