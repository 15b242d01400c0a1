/*
 * Reads big-number cells from sheets and turns a parse failure into a SheetError that keeps the
 * parser's message.
 */
#include "game/domain/prestige/big_number_cells.h"

#include <exception>
#include <string>

#include "common/sheets/cell_parser.h"
#include "common/sheets/sheet_error.h"

namespace px::prestige {

BigDouble ParseBigNumberCell(std::string_view cell, const sheets::SheetOrigin& origin, std::string_view column,
                             int row) {
    try {
        return BigDouble::Parse(sheets::TrimBlanks(cell));
    } catch (const std::exception& error) {
        throw sheets::SheetError(sheets::SheetErrorKind::Format, error.what(), sheets::Lowered(column), row,
                                 origin.file);
    }
}

BigDouble ReadBigNumber(const sheets::TableItem& item, std::string_view column) {
    // The item's first row is reported as the position, matching the cell that Get reads from the
    // column.
    return ParseBigNumberCell(item.Get<std::string>(column), item.Origin(), column, item.Origin().firstRow);
}

}  // namespace px::prestige
