#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sheets/row.h"
#include "engine/math/rect.h"

namespace px::sheets {

class Table;

using Cells = std::vector<std::string>;
using ColumnMap = NamedMap<Cells>;

// The four cells of an item list named c: the columns c.string (ids of unique items), c.int, c.float and
// c.bignumber (stacks with an amount of that kind); an absent column gives the empty text.
struct ItemListCells {
    std::string simple, ints, floats, bigNumbers;
    bool Empty() const { return simple.empty() && ints.empty() && floats.empty() && bigNumbers.empty(); }
    bool operator==(const ItemListCells&) const = default;
};

// Specialise with `static T Parse(const ItemListCells& cells)` to read item lists of type T.
template <class T>
struct ItemListParser;

template <class T>
concept ItemListType = requires(const ItemListCells& cells) {
    { ItemListParser<T>::Parse(cells) } -> std::same_as<T>;
};

// One item of a sheet: the rows that share a key, every column of the table, and the sub-rows gathered from
// the dotted column names ("modifier.mode" is field "mode" of the sub-rows "modifier").
class TableItem {
public:
    static constexpr std::string_view ItemDelimiter = ".";

    // Throws SheetError when two columns give the same sub-row field in one row.
    explicit TableItem(ColumnMap rawData, SheetOrigin origin = {});

    const ColumnMap& RawData() const { return rawData_; }
    const SheetOrigin& Origin() const { return origin_; }
    bool ContainsKey(std::string_view key) const { return rawData_.Contains(Lowered(key)); }
    // The first sub-row of the prefix.
    const Row& GetSubRow(std::string_view key) const;
    std::vector<Row> GetSubRowCollection(std::string_view key) const;
    // The item's rows as a sheet of their own.
    Table ToTable() const;

    // The first cell of the column. Item lists read their four columns, Vec2 the columns key+"min" and key+"max".
    template <class T>
    T Get(std::string_view key) const {
        const std::string name = Lowered(key);
        if constexpr (ItemListType<T>) {
            return ParseItemList<T>(name, ItemListCellsAt(name, 0), 0);
        } else if constexpr (std::same_as<T, Vec2>) {
            return Vec2(Get<float>(name + "min"), Get<float>(name + "max"));
        } else {
            const Cells& cells = ColumnCells(name);
            if (cells.empty()) {
                throw SheetError(SheetErrorKind::NothingToRead, "no cell in this item", name, origin_.firstRow,
                                 origin_.file);
            }
            return ConvertCell<T>(cells[0], origin_, name, origin_.firstRow);
        }
    }

    // Every non-empty cell of the column, in row order. Item lists give one list a row, up to the first row that
    // has none of the four cells.
    template <class T>
    std::vector<T> GetCollection(std::string_view key) const {
        const std::string name = Lowered(key);
        std::vector<T> values;
        if constexpr (ItemListType<T>) {
            for (size_t r = 0;; ++r) {
                const ItemListCells cells = ItemListCellsAt(name, r);
                if (cells.Empty()) return values;
                values.push_back(ParseItemList<T>(name, cells, r));
            }
        } else {
            const Cells& cells = ColumnCells(name);
            for (size_t r = 0; r < cells.size(); ++r) {
                if (!cells[r].empty()) values.push_back(ConvertCell<T>(cells[r], origin_, name, RowAt(r)));
            }
        }
        return values;
    }

    // Empty when the item has no such column (for item lists: none of the four).
    template <class T>
    std::vector<T> TryGetCollection(std::string_view key) const {
        const std::string name = Lowered(key);
        if constexpr (ItemListType<T>) {
            if (!HasItemListColumn(name)) return {};
        } else {
            if (!rawData_.Contains(name)) return {};
        }
        return GetCollection<T>(name);
    }

    // The four item-list cells of row r of the item.
    ItemListCells ItemListCellsAt(std::string_view name, size_t r) const;

private:
    const Cells& ColumnCells(const std::string& name) const;
    bool HasItemListColumn(std::string_view name) const;
    int RowAt(size_t r) const { return origin_.firstRow + static_cast<int>(r); }

    template <class T>
    T ParseItemList(std::string_view name, const ItemListCells& cells, size_t r) const {
        try {
            return ItemListParser<T>::Parse(cells);
        } catch (const SheetError& error) {
            throw error.At(std::string(name), RowAt(r)).InFile(origin_.file);
        } catch (const std::exception& error) {
            throw SheetError(SheetErrorKind::Format, error.what(), std::string(name), RowAt(r), origin_.file);
        }
    }

    ColumnMap rawData_;
    SheetOrigin origin_;
    NamedMap<std::vector<Row>> subRowsByKey_;
};

}  // namespace px::sheets
