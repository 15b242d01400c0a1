#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/sheets/table_item.h"

namespace px::sheets {

// A column's cells converted: the lower-cased name and the values in row order.
template <class T>
struct Column {
    std::string Key;
    std::vector<T> Values;

    // `value` at index 0, then row r at index r + 1.
    std::vector<T> GetValuesWithFirst(T value) const {
        std::vector<T> values;
        values.reserve(Values.size() + 1);
        values.push_back(std::move(value));
        values.insert(values.end(), Values.begin(), Values.end());
        return values;
    }
    std::vector<T> GetValuesWithFirstDefault() const { return GetValuesWithFirst(T{}); }
};

using ItemMap = NamedMap<TableItem>;
using RowMap = NamedMap<Row>;

// A sheet column by column, under lower-cased names; every look-up by name ignores letter case. Grouping by a
// key column is done once and kept: asking again, in any letter case, returns the very same map.
class Table {
public:
    // Throws SheetError when two names are equal once lower-cased.
    explicit Table(const ColumnMap& columns, SheetOrigin origin = {});

    const ColumnMap& Data() const { return data_; }
    const SheetOrigin& Origin() const { return origin_; }

    // Items by key cell, in sheet order. A row with an empty key cell continues the item above it; rows before
    // the first key belong to the first item. Throws SheetError for an unknown column or a repeated key.
    const ItemMap& GetTableItems(std::string_view key) const;
    // One row per key cell; any repeated key cell, empty ones included, is an error.
    const RowMap& GetRowsByKey(std::string_view rowKey) const;
    TableItem AsTableItem() const { return TableItem(data_, origin_); }

    template <class T>
    T GetFirst(std::string_view key) const {
        const std::string name = Lowered(key);
        const Cells& cells = ColumnCells(name);
        if (cells.empty()) {
            throw SheetError(SheetErrorKind::NothingToRead, "the column has no cell", name, 0, origin_.file);
        }
        return ConvertCell<T>(cells[0], origin_, name, origin_.firstRow);
    }
    template <class T>
    Column<T> GetColumn(std::string_view key, bool ignoreEmpty) const {
        const std::string name = Lowered(key);
        return Convert<T>(name, ColumnCells(name), ignoreEmpty);
    }
    // A column with the key and no values when the table has no such column.
    template <class T>
    Column<T> TryGetColumn(std::string_view key, bool ignoreEmpty) const {
        const std::string name = Lowered(key);
        const Cells* cells = data_.Find(name);
        return cells == nullptr ? Column<T>{name, {}} : Convert<T>(name, *cells, ignoreEmpty);
    }

private:
    const Cells& ColumnCells(const std::string& name) const;

    template <class T>
    Column<T> Convert(const std::string& name, const Cells& cells, bool ignoreEmpty) const {
        Column<T> column{name, {}};
        for (size_t r = 0; r < cells.size(); ++r) {
            if (ignoreEmpty && cells[r].empty()) continue;
            column.Values.push_back(ConvertCell<T>(cells[r], origin_, name, origin_.firstRow + static_cast<int>(r)));
        }
        return column;
    }

    ColumnMap data_;
    SheetOrigin origin_;
    // Node-based, so the maps handed out stay where they are.
    mutable std::map<std::string, ItemMap, std::less<>> cachedTableItemsByKey_;
    mutable std::map<std::string, RowMap, std::less<>> cachedRowsByKey_;
};

// What the authoring pass hands a sheet file to: drops every carriage return and the final line feed, reads the
// rows and builds the table. Every error names the file.
Table ReadSheetFile(std::string_view fileName, std::string_view text);

}  // namespace px::sheets
