/*
 * Gathers the cells of dotted columns into sub-rows when an item is built, then serves look-ups
 * from those sub-rows and from the raw columns. Column names are stored as given while the
 * look-ups lower-case their key, so names must arrive in lower case. The sub-rows are filled once,
 * in the constructor, and the look-ups only read them.
 */
#include "common/sheets/table_item.h"

#include "common/sheets/table.h"

namespace px::sheets {
namespace {

// Indexed in step with the members of ItemListCells, so the order here decides which text lands in
// which member.
constexpr std::string_view ItemListSuffixes[] = {".string", ".int", ".float", ".bignumber"};

}  // namespace

TableItem::TableItem(ColumnMap rawData, SheetOrigin origin) : rawData_(std::move(rawData)), origin_(std::move(origin)) {
    NamedMap<std::vector<NamedMap<std::string>>> records;
    for (const auto& [name, cells] : rawData_) {
        const size_t dot = name.find(ItemDelimiter);
        if (dot == std::string::npos) continue;
        // The first dot splits the name, so "a.b.c" belongs to the prefix "a".
        const std::string prefix = name.substr(0, dot);
        const std::string field = RemoveAll(name, prefix + std::string(ItemDelimiter));
        // A prefix is recorded even if its cells are all empty: GetSubRow then reports
        // NothingToRead instead of MissingKey, and GetSubRowCollection returns an empty list.
        if (!records.Contains(prefix)) records.TryAdd(prefix, {});
        auto& list = *records.Find(prefix);
        for (size_t r = 0; r < cells.size(); ++r) {
            if (cells[r].empty()) continue;
            // Grows only as far as a filled cell: the cells "", "x", "" give two sub-rows, the
            // first without this field, and no third.
            if (list.size() < r + 1) list.resize(r + 1);
            if (!list[r].TryAdd(field, cells[r])) {
                throw SheetError(SheetErrorKind::DuplicateKey, "sub-row field \"" + field + "\" given twice", name,
                                 RowAt(r), origin_.file);
            }
        }
    }
    // One sub-row draws its fields from several columns, so the rows are built only after the last
    // column is read. With a firstRow of 5, index 2 is reported as row 7.
    for (const auto& [prefix, list] : records) {
        std::vector<Row> rows;
        rows.reserve(list.size());
        for (size_t r = 0; r < list.size(); ++r) rows.emplace_back(list[r], origin_, RowAt(r));
        subRowsByKey_.TryAdd(prefix, std::move(rows));
    }
}

// The reference points into this item and is valid only while the item lives.
const Row& TableItem::GetSubRow(std::string_view key) const {
    const std::string prefix = Lowered(key);
    const std::vector<Row>* rows = subRowsByKey_.Find(prefix);
    if (rows == nullptr)
        throw SheetError(SheetErrorKind::MissingKey, "no sub-rows of this name", prefix, 0, origin_.file);
    if (rows->empty()) {
        throw SheetError(SheetErrorKind::NothingToRead, "no sub-row in this item", prefix, origin_.firstRow,
                         origin_.file);
    }
    return rows->front();
}

std::vector<Row> TableItem::GetSubRowCollection(std::string_view key) const {
    const std::string prefix = Lowered(key);
    const std::vector<Row>* rows = subRowsByKey_.Find(prefix);
    if (rows == nullptr)
        throw SheetError(SheetErrorKind::MissingKey, "no sub-rows of this name", prefix, 0, origin_.file);
    return *rows;
}

// Defined here because the header only forward-declares Table.
Table TableItem::ToTable() const {
    return Table(rawData_, origin_);
}

const Cells& TableItem::ColumnCells(const std::string& name) const {
    const Cells* cells = rawData_.Find(name);
    if (cells == nullptr)
        throw SheetError(SheetErrorKind::MissingKey, "no such column", std::string(name), 0, origin_.file);
    return *cells;
}

bool TableItem::HasItemListColumn(std::string_view name) const {
    for (const std::string_view suffix : ItemListSuffixes) {
        if (rawData_.Contains(std::string(name) + std::string(suffix))) return true;
    }
    return false;
}

// A missing column, or a row past its end, leaves the text empty; four empty texts are what ends
// the loop in GetCollection.
ItemListCells TableItem::ItemListCellsAt(std::string_view name, size_t r) const {
    std::string texts[4];
    for (size_t i = 0; i < 4; ++i) {
        const Cells* cells = rawData_.Find(std::string(name) + std::string(ItemListSuffixes[i]));
        if (cells != nullptr && r < cells->size()) texts[i] = (*cells)[r];
    }
    return ItemListCells{std::move(texts[0]), std::move(texts[1]), std::move(texts[2]), std::move(texts[3])};
}

}  // namespace px::sheets
