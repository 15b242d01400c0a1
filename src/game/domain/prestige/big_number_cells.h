#pragma once

#include <string_view>

#include "common/big_numbers/big_double.h"
#include "common/sheets/table_item.h"

namespace px::prestige {

// The big number in the first cell of the column, in the big-number text form; a cell that does not read as one
// fails with a sheets::SheetError naming file, row and column.
BigDouble ReadBigNumber(const sheets::TableItem& item, std::string_view column);

// The same for a single cell whose sheet position is known.
BigDouble ParseBigNumberCell(std::string_view cell, const sheets::SheetOrigin& origin, std::string_view column,
                             int row);

}  // namespace px::prestige
