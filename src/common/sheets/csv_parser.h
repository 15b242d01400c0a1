#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/sheets/row.h"

namespace px::sheets {

// One line of a sheet: header name, as written, to cell text.
using CsvRow = NamedMap<std::string>;

// Cuts a sheet into rows: lines at every line feed and only there, cells at every "," and only there, with no
// quoting and no trimming; a carriage return stays in its cell. Every line after the header is a row, the empty
// one after a final line feed included. Throws SheetError for a repeated header name or a row shorter than the
// header; rows count from 1, the header being row 1.
std::vector<CsvRow> GetCsvRows(std::string_view text);

}  // namespace px::sheets
