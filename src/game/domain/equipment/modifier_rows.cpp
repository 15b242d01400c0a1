/*
 * Collects the stat modifiers of one configuration item from its "Modifier" sub-rows.
 */
#include "game/domain/equipment/modifier_rows.h"

#include "common/sheets/common_cells.h"

namespace px::equipment {

std::vector<ModifierRow> ReadModifierRows(const sheets::TableItem& group, bool withDisplayName) {
    std::vector<ModifierRow> modifiers;
    // Checked before the sub-rows are asked for, so a sheet without these columns yields an empty
    // list.
    if (!group.ContainsKey("Modifier.Id")) return modifiers;
    for (const sheets::Row& row : group.GetSubRowCollection("Modifier")) {
        // Skipped before "Value" and "Mode" are read, so those cells may stay blank in such a row.
        if (row.TryGet<std::string>("Id").empty()) continue;
        modifiers.push_back({.id = row.Get<std::string>("Id"),
                             .displayName = withDisplayName ? row.Get<std::string>("DisplayName") : std::string(),
                             .value = row.Get<BigDouble>("Value"),
                             .mode = row.Get<processing_pipelines::Mode>("Mode")});
    }
    return modifiers;
}

}  // namespace px::equipment
