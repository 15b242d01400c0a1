#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/sheets/cell_parser.h"
#include "common/sheets/sheet_error.h"
#include "core/collections/insertion_ordered_map.h"

namespace px::sheets {

// Names to values in the order they were added: columns, items and sub-rows come out in sheet order.
template <class V>
using NamedMap = InsertionOrderedMap<std::string, V>;

// Where cells came from, so that an error can name them.
struct SheetOrigin {
    std::string file;
    int firstRow = 2;  // the sheet row of a table's first cell: the one below the header
};

// ASCII lower case; names match without regard to letter case, in every language setting alike.
std::string Lowered(std::string_view text);

// Converts a cell with CellParser<T>; every failure becomes a SheetError naming the place.
template <class T>
T ConvertCell(std::string_view cell, const SheetOrigin& origin, std::string_view column, int row) {
    static_assert(CellType<T>, "cells convert to texts, numbers, booleans, named enumerations and CellParser kinds");
    try {
        return CellParser<T>::Parse(cell);
    } catch (const SheetError& error) {
        throw error.At(std::string(column), row).InFile(origin.file);
    } catch (const std::exception& error) {
        throw SheetError(SheetErrorKind::Format, error.what(), std::string(column), row, origin.file);
    }
}

// One row or sub-row: name to cell. Names are lower case when the row comes from a table.
class Row {
public:
    explicit Row(NamedMap<std::string> rawData, SheetOrigin origin = {}, int row = 0)
        : rawData_(std::move(rawData)), origin_(std::move(origin)), row_(row) {}

    const NamedMap<std::string>& RawData() const { return rawData_; }
    int SheetRow() const { return row_; }

    template <class T>
    T Get(std::string_view key) const {
        const std::string name = Lowered(key);
        const std::string* cell = rawData_.Find(name);
        if (cell == nullptr) throw SheetError(SheetErrorKind::MissingKey, "no such cell", name, row_, origin_.file);
        return ConvertCell<T>(*cell, origin_, name, row_);
    }
    // The type's default when the row has no such name.
    template <class T>
    T TryGet(std::string_view key) const {
        const std::string name = Lowered(key);
        const std::string* cell = rawData_.Find(name);
        return cell == nullptr ? T{} : ConvertCell<T>(*cell, origin_, name, row_);
    }

    // The rows named key#1.field, key#2.field and so on; the first missing number ends them.
    std::vector<Row> GetNestedRowCollection(std::string_view key) const;

private:
    NamedMap<std::string> rawData_;
    SheetOrigin origin_;
    int row_;
};

// Every occurrence of `what` removed, left to right.
std::string RemoveAll(std::string_view text, std::string_view what);

}  // namespace px::sheets
