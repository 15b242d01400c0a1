#pragma once

#include <stdexcept>
#include <string>

namespace px::sheets {

enum class SheetErrorKind : uint8_t {
    DuplicateKey,   // a name or item key given twice
    MissingCells,   // a row shorter than the header
    MissingKey,     // no such column, key column or sub-row prefix
    NothingToRead,  // the column or prefix has no cell to read
    Format,         // a cell that does not read as the type asked for
    Overflow,       // a number out of the type's range
    Conversion,     // a type that cells do not convert to
};

// What is wrong with a sheet, and where: the file when known, the row counted from 1 with the header as row 1
// (0 when no single row is at fault) and the column name.
class SheetError : public std::runtime_error {
public:
    SheetError(SheetErrorKind kind, std::string problem, std::string column = {}, int row = 0, std::string file = {});

    SheetErrorKind Kind() const { return kind_; }
    const std::string& Problem() const { return problem_; }
    const std::string& Column() const { return column_; }
    int Row() const { return row_; }
    const std::string& File() const { return file_; }

    SheetError At(std::string column, int row) const {
        return SheetError(kind_, problem_, std::move(column), row, file_);
    }
    SheetError InFile(std::string file) const { return SheetError(kind_, problem_, column_, row_, std::move(file)); }

private:
    SheetErrorKind kind_;
    std::string problem_, column_;
    int row_;
    std::string file_;
};

}  // namespace px::sheets
