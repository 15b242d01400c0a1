/*
 * Builds the message of a sheet error from its problem and place, while the separate parts stay
 * readable, which lets At and InFile rebuild the error with a fuller place.
 */
#include "common/sheets/sheet_error.h"

#include <fmt/format.h>

namespace px::sheets {
namespace {

// Unknown parts are left out. File "a.csv", row 3 and column "id" give: a.csv: row 3: column "id":
// followed by the problem.
std::string Describe(std::string_view problem, std::string_view column, int row, std::string_view file) {
    std::string where;
    if (!file.empty()) where += fmt::format("{}: ", file);
    if (row > 0) where += fmt::format("row {}: ", row);
    if (!column.empty()) where += fmt::format("column \"{}\": ", column);
    return where + std::string(problem);
}

}  // namespace

SheetError::SheetError(SheetErrorKind kind, std::string problem, std::string column, int row, std::string file)
    : std::runtime_error(Describe(problem, column, row, file)),
      kind_(kind),
      problem_(std::move(problem)),
      column_(std::move(column)),
      row_(row),
      file_(std::move(file)) {}

}  // namespace px::sheets
