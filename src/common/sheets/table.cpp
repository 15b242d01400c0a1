/*
 * Holds a sheet as columns and groups its cells by a key column, either into items that may span
 * several rows or into single rows. ReadSheetFile builds the table from text, the constructor
 * lowers the column names, and the two look-ups then search by lowered name. Each look-up builds
 * its result on first use and caches it per key column.
 */
#include "common/sheets/table.h"

#include "common/sheets/csv_parser.h"

namespace px::sheets {

// "ID" and "Id" both become "id" and are refused; the error quotes the later name as written and
// blames row 1, the header.
Table::Table(const ColumnMap& columns, SheetOrigin origin) : origin_(std::move(origin)) {
    for (const auto& [name, cells] : columns) {
        if (!data_.TryAdd(Lowered(name), cells)) {
            throw SheetError(SheetErrorKind::DuplicateKey, "two columns differ only in letter case", name, 1,
                             origin_.file);
        }
    }
}

// Expects a name already in lower case. The error gives row 0, as no single row is at fault.
const Cells& Table::ColumnCells(const std::string& name) const {
    const Cells* cells = data_.Find(name);
    if (cells == nullptr) {
        throw SheetError(SheetErrorKind::MissingKey, "no such column", std::string(name), 0, origin_.file);
    }
    return *cells;
}

// A filled key cell opens an item and empty ones below continue it. Keys "sword", "", "shield"
// with firstRow 2 give sword two rows from sheet row 2 and shield one from sheet row 4. Rows above
// the first key join the first item, and a column without keys gives an empty map.
const ItemMap& Table::GetTableItems(std::string_view key) const {
    const std::string name = Lowered(key);
    if (const auto cached = cachedTableItemsByKey_.find(name); cached != cachedTableItemsByKey_.end()) {
        return cached->second;
    }
    const Cells& keys = ColumnCells(name);
    ItemMap items;
    ColumnMap pending;
    size_t pendingStart = 0;
    std::optional<std::string> currentKey;
    const auto store = [&](size_t nextStart) {
        const int row = origin_.firstRow + static_cast<int>(pendingStart);
        TableItem item(std::move(pending), SheetOrigin{origin_.file, row});
        if (!items.TryAdd(*currentKey, std::move(item))) {
            throw SheetError(SheetErrorKind::DuplicateKey, "item key \"" + *currentKey + "\" given twice", name, row,
                             origin_.file);
        }
        pending = ColumnMap();
        pendingStart = nextStart;
    };
    for (size_t r = 0; r < keys.size(); ++r) {
        if (!keys[r].empty()) {
            // The finished item is stored under the old key, so this must run before currentKey
            // changes and before row r is added to pending.
            if (currentKey) store(r);
            currentKey = keys[r];
        }
        for (const auto& [column, cells] : data_) {
            // Gives every item an entry for every column, even where a shorter column has no cells
            // left.
            if (!pending.Contains(column)) pending.TryAdd(column, {});
            if (r < cells.size()) pending.Find(column)->push_back(cells[r]);
        }
    }
    // No later key closes the last item, so it is stored here.
    if (currentKey) store(keys.size());
    // Cached only when complete: a duplicate key throws before this, and the next call builds and
    // throws again.
    return cachedTableItemsByKey_.emplace(name, std::move(items)).first->second;
}

const RowMap& Table::GetRowsByKey(std::string_view rowKey) const {
    const std::string name = Lowered(rowKey);
    if (const auto cached = cachedRowsByKey_.find(name); cached != cachedRowsByKey_.end()) return cached->second;
    const Cells& keys = ColumnCells(name);
    RowMap rows;
    for (size_t r = 0; r < keys.size(); ++r) {
        const int sheetRow = origin_.firstRow + static_cast<int>(r);
        NamedMap<std::string> record;
        for (const auto& [column, cells] : data_) {
            // A column too short for this row adds no name, so Get reports a missing cell and
            // TryGet gives the default.
            if (r < cells.size()) record.TryAdd(column, cells[r]);
        }
        // An empty key is a key like any other here, so two rows with empty key cells count as
        // duplicates.
        if (!rows.TryAdd(keys[r], Row(std::move(record), origin_, sheetRow))) {
            throw SheetError(SheetErrorKind::DuplicateKey, "key \"" + keys[r] + "\" given twice", name, sheetRow,
                             origin_.file);
        }
    }
    return cachedRowsByKey_.emplace(name, std::move(rows)).first->second;
}

Table ReadSheetFile(std::string_view fileName, std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        if (c != '\r') cleaned += c;
    }
    // Drops one final line feed, which would otherwise make an extra row with a single empty cell.
    // A second one still does.
    if (cleaned.ends_with('\n')) cleaned.pop_back();
    try {
        const std::vector<CsvRow> rows = GetCsvRows(cleaned);
        ColumnMap columns;
        // The columns come from the header, not from the rows, so a sheet with no rows keeps its
        // columns and the Find below always succeeds. GetCsvRows has already refused repeated
        // names.
        const size_t lineEnd = cleaned.find('\n');
        const std::string_view header = std::string_view(cleaned).substr(0, lineEnd);
        for (size_t start = 0;;) {
            const size_t comma = header.find(',', start);
            // At the last column comma is npos, and substr cuts the oversized length at the
            // header's end.
            columns.TryAdd(std::string(header.substr(start, comma - start)), {});
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        for (const CsvRow& row : rows) {
            for (const auto& [name, cell] : row) columns.Find(name)->push_back(cell);
        }
        return Table(columns, SheetOrigin{std::string(fileName), 2});
    } catch (const SheetError& error) {
        // GetCsvRows does not know the file, so its name is added here.
        throw error.InFile(std::string(fileName));
    }
}

}  // namespace px::sheets
