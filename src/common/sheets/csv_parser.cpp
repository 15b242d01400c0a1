/*
 * Splits sheet text into lines and lines into cells, then files each cell under its column's name.
 * The pieces are views into the caller's text until a row copies them into strings, so the
 * returned rows do not depend on that text.
 */
#include "common/sheets/csv_parser.h"

#include <fmt/format.h>

#include "common/sheets/sheet_error.h"

namespace px::sheets {
namespace {

// Yields at least one part, even for empty text, so lines[0] exists and lines.size() - 1 cannot
// wrap. "a,,b" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::vector<CsvRow> GetCsvRows(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    const std::vector<std::string_view> header = Split(lines[0], ',');
    for (size_t j = 0; j < header.size(); ++j) {
        for (size_t k = 0; k < j; ++k) {
            if (header[k] == header[j]) {
                throw SheetError(SheetErrorKind::DuplicateKey, "column named twice", std::string(header[j]), 1);
            }
        }
    }
    std::vector<CsvRow> rows;
    rows.reserve(lines.size() - 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = Split(lines[i], ',');
        // The cell count doubles as the index of the first column left without a cell: two cells
        // under a header of three blame header[2], and i = 1 is reported as row 2.
        if (cells.size() < header.size()) {
            throw SheetError(SheetErrorKind::MissingCells,
                             fmt::format("row has {} cells, the header {}", cells.size(), header.size()),
                             std::string(header[cells.size()]), static_cast<int>(i) + 1);
        }
        CsvRow row;
        // Cells beyond the header's width are dropped.
        for (size_t j = 0; j < header.size(); ++j) row.TryAdd(std::string(header[j]), std::string(cells[j]));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace px::sheets
