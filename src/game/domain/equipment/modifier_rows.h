#pragma once

#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/sheets/table_item.h"

namespace px::equipment {

// One stat modifier as a configuration row writes it.
struct ModifierRow {
    std::string id;
    std::string displayName;
    BigDouble value;
    processing_pipelines::Mode mode = processing_pipelines::Mode::Add;
};

// The "Modifier" sub-rows of a group of rows with a non-empty "Id" (fields "Id", "Value", "Mode", and
// "DisplayName" when `withDisplayName`), in row order; none when the sheet has no modifier columns. Throws
// sheets::SheetError naming the row and column of a cell that does not read.
std::vector<ModifierRow> ReadModifierRows(const sheets::TableItem& group, bool withDisplayName);

}  // namespace px::equipment
