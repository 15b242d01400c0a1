/*
 * Fills upgrade records from sheet rows. Import finds the sheet item by the id already set in the
 * record, reads the shared fields, splits the tier list, collects the prices and last hands the
 * same item to the virtual ImportOwn, where each kind regroups the rows by "Level" and appends one
 * entry per group. Prices and levels both start with an empty entry 0, so that the index into
 * either list is the level itself.
 */
#include "game/domain/level_upgrades/level_upgrade_config.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "common/sheets/common_cells.h"

namespace px::level_upgrades {

namespace {

// The optional single cell of a column, empty when the sheet has no such column.
std::string TextOrEmpty(const sheets::TableItem& item, std::string_view column) {
    return item.ContainsKey(column) ? item.Get<std::string>(column) : std::string();
}

// The longest column sets the count, so a column that ends early does not cut off the rows of the
// others.
size_t RowCount(const sheets::TableItem& item) {
    size_t rows = 0;
    for (const auto& [name, cells] : item.RawData()) rows = std::max(rows, cells.size());
    return rows;
}

}  // namespace

void LevelUpgradeConfig::Import(const sheets::Table& table) {
    const sheets::TableItem* item = table.GetTableItems("Id").Find(id);
    if (item == nullptr) return;
    const sheets::SheetOrigin& origin = item->Origin();

    displayName = item->Get<std::string>("DisplayName");
    description = TextOrEmpty(*item, "Description");
    icon = TextOrEmpty(*item, "Icon");
    sortOrder = item->Get<int32_t>("SortOrder");
    isAutoBuyAvailable = item->Get<bool>("IsAutoBuyAvailable");
    upgradeButtonFormat = item->Get<std::string>("UpgradeButtonFormat");
    isExcludedFromPrestige = item->Get<bool>("IsExcludedFromPrestige");

    ascensionTiers.clear();
    const std::string tiersText = item->Get<std::string>("AscensionTier");
    // Splits "1|3|5" at the bars into 1, 3 and 5. The loop converts before it tests for the end,
    // so text without a bar still gives one tier.
    for (std::string_view rest = tiersText;;) {
        const size_t bar = rest.find('|');
        ascensionTiers.push_back(
            sheets::ConvertCell<int32_t>(rest.substr(0, bar), origin, "ascensiontier", origin.firstRow));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }

    levelUpCosts.assign(1, {});
    for (size_t r = 0, rows = RowCount(*item); r < rows; ++r) {
        const sheets::ItemListCells cells = item->ItemListCellsAt("levelupcost", r);
        // A blank row takes up no level: prices in rows 0, 1 and 3 become those of levels 1, 2 and
        // 3.
        if (cells.Empty()) continue;
        try {
            levelUpCosts.push_back(
                sheets::ItemListParser<inventory::SerializableInventoryItemCollection>::Parse(cells));
        } catch (const std::exception& error) {
            // Parse knows nothing of the sheet, so the error is thrown anew with its position:
            // firstRow 10 and r 2 give row 12.
            throw sheets::SheetError(sheets::SheetErrorKind::Format, error.what(), "levelupcost",
                                     origin.firstRow + static_cast<int>(r), origin.file);
        }
    }

    ImportOwn(*item);
}

void ProcessingPipelineLevelUpgradeConfig::ImportOwn(const sheets::TableItem& item) {
    levels.assign(1, {});
    const sheets::Table rows = item.ToTable();
    for (const auto& [level, group] : rows.GetTableItems("Level")) {
        // The "Level" key itself is not read: the first group becomes level 1, the second level 2.
        // The entry is added before the look for modifiers, so a level without them still keeps
        // its place.
        Level& entry = levels.emplace_back();
        const sheets::Cells* ids = group.RawData().Find("modifier.id");
        if (ids == nullptr) continue;
        const sheets::Cells* values = group.RawData().Find("modifier.value");
        const sheets::Cells* modes = group.RawData().Find("modifier.mode");
        const sheets::SheetOrigin& origin = group.Origin();
        for (size_t r = 0; r < ids->size(); ++r) {
            if ((*ids)[r].empty()) continue;
            const int row = origin.firstRow + static_cast<int>(r);
            if (values == nullptr || modes == nullptr) {
                throw sheets::SheetError(sheets::SheetErrorKind::MissingKey, "a modifier needs a value and a mode",
                                         values == nullptr ? "modifier.value" : "modifier.mode", row, origin.file);
            }
            entry.modifiers.push_back(
                {(*ids)[r], sheets::ConvertCell<BigDouble>((*values)[r], origin, "modifier.value", row),
                 sheets::ConvertCell<processing_pipelines::Mode>((*modes)[r], origin, "modifier.mode", row)});
        }
    }
}

void AwardItemLevelUpgradeConfig::ImportOwn(const sheets::TableItem& item) {
    levels.assign(1, {});
    const sheets::Table rows = item.ToTable();
    for (const auto& [level, group] : rows.GetTableItems("Level")) {
        levels.push_back({group.Get<inventory::SerializableInventoryItemCollection>("AwardItems")});
    }
}

}  // namespace px::level_upgrades
