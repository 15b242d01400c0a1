/*
 * Pins how sheet text turns into typed values and which error each kind of bad input gives. Text
 * is cut into rows or a Table, a Table groups its rows into items under a key column, and items,
 * rows and columns convert their cells on request. Many tests build the columns by hand and so
 * begin after the cutting step. Row numbers in errors count the header as row 1, so the cell at
 * index 0 lies in row 2.
 */
#include <clocale>

#include <gtest/gtest.h>

#include "common/sheets/csv_parser.h"
#include "common/sheets/table.h"

namespace px::sheets {

enum class StatMode { Add, Multiply };

// The enum parser reads its names from this table. The match is exact: "Multiply" converts,
// "multiply" is a Format error.
template <>
struct EnumNames<StatMode> {
    static constexpr std::array<std::pair<std::string_view, StatMode>, 2> values{
        {{"Add", StatMode::Add}, {"Multiply", StatMode::Multiply}}};
};

// Stands for an item list type: it keeps the four cells it was given and refuses a marked one.
struct FakeItemList {
    ItemListCells cells;
};

template <>
struct ItemListParser<FakeItemList> {
    static FakeItemList Parse(const ItemListCells& cells) {
        // An ordinary exception from an item list parser reaches the caller as a SheetError that
        // carries row and column, which the item list test relies on.
        if (cells.ints == "bad") throw std::invalid_argument("bad stack");
        return {cells};
    }
};

namespace {

ColumnMap Columns(std::initializer_list<std::pair<std::string, Cells>> columns) {
    ColumnMap map;
    for (const auto& [name, cells] : columns) map.TryAdd(name, cells);
    return map;
}

// Runs f and hands back the SheetError it throws, so that a test can look at several of its
// fields. An exception of another type passes through and fails the test.
template <class F>
SheetError ErrorOf(F&& f) {
    try {
        f();
    } catch (const SheetError& error) {
        return error;
    }
    ADD_FAILURE() << "no SheetError";
    // No test here expects Conversion, so a comparison of kinds fails as well when nothing was
    // thrown.
    return SheetError(SheetErrorKind::Conversion, "none");
}

TEST(CsvRows, CellsAndLinesAreCutStrictly) {
    // The quotes do not protect the comma, so the second line has four cells under three columns.
    const auto rows = GetCsvRows("a,b,c\nx,,\"y,z\"\r");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(*rows[0].Find("b"), "");
    EXPECT_EQ(*rows[0].Find("c"), "\"y");  // no quoting; the cell beyond the header is dropped
    EXPECT_TRUE(GetCsvRows("a,b").empty());
    // The text after the last line end counts as a line. With one column that empty line is a full
    // row holding an empty cell; with two columns, as further down, the same ending is a
    // MissingCells error.
    const auto oneColumn = GetCsvRows("id\nx\n");
    ASSERT_EQ(oneColumn.size(), 2u);
    EXPECT_EQ(*oneColumn[1].Find("id"), "");
    // The carriage return stays in the header here, so the last column is not found as "b".
    EXPECT_FALSE(GetCsvRows("a,b\r\n1,2\r").front().Contains("b"));

    // The third line has two cells for three columns, and the error names the first column left
    // without one.
    const SheetError shortRow = ErrorOf([] { GetCsvRows("id,cost,name\n1,2,3\n4,5"); });
    EXPECT_EQ(shortRow.Kind(), SheetErrorKind::MissingCells);
    EXPECT_EQ(shortRow.Row(), 3);
    EXPECT_EQ(shortRow.Column(), "name");
    EXPECT_EQ(ErrorOf([] { GetCsvRows("id,cost\n1,2\n"); }).Kind(), SheetErrorKind::MissingCells);
    EXPECT_EQ(ErrorOf([] { GetCsvRows("id,id\n1,2"); }).Kind(), SheetErrorKind::DuplicateKey);
}

TEST(SheetFile, AuthoringPassDropsCarriageReturnsAndNamesTheFileInErrors) {
    // Unlike GetCsvRows, this pass accepts the line end after the last row. The row without an id
    // belongs to scout but still gives its cost to the column.
    const Table table = ReadSheetFile("ships.csv", "Id,Cost\r\nscout,12\r\n,13\r\n");
    EXPECT_EQ(table.GetColumn<int>("cost", false).Values, (std::vector<int>{12, 13}));
    const SheetError error = ErrorOf([&] { table.GetTableItems("id").Find("scout")->GetCollection<bool>("cost"); });
    EXPECT_EQ(error.File(), "ships.csv");
    EXPECT_EQ(error.Row(), 2);
    EXPECT_EQ(error.Column(), "cost");
    EXPECT_NE(std::string(error.what()).find("ships.csv: row 2: column \"cost\""), std::string::npos);
    EXPECT_EQ(ErrorOf([] { ReadSheetFile("bad.csv", "a,b\n1"); }).File(), "bad.csv");
}

TEST(Table, GroupsRowsIntoItemsInSheetOrder) {
    // Rows with an empty key belong to the item above them, and those before the first key go to
    // the first item. So x owns indices 0 to 2, and y starts at index 3, which is sheet row 5.
    const Table table(Columns({{"Id", {"", "x", "", "y", " "}}, {"Value", {"0", "1", "2", "3", "4"}}}));
    const ItemMap& items = table.GetTableItems("ID");
    EXPECT_EQ(&items, &table.GetTableItems("id"));  // cached, whatever the letter case
    ASSERT_EQ(items.Count(), 3u);
    std::vector<std::string> keys;
    for (const auto& [key, item] : items) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "y", " "}));  // a blank is a key
    EXPECT_EQ(*items.Find("x")->RawData().Find("value"), (Cells{"0", "1", "2"}));
    EXPECT_EQ(items.Find("y")->Origin().firstRow, 5);
    EXPECT_TRUE(Table(Columns({{"id", {"", ""}}})).GetTableItems("id").Empty());

    EXPECT_EQ(ErrorOf([] { Table(Columns({{"id", {"x", "x"}}})).GetTableItems("id"); }).Kind(),
              SheetErrorKind::DuplicateKey);
    EXPECT_EQ(ErrorOf([] { Table(Columns({{"Id", {}}, {"ID", {}}})); }).Kind(), SheetErrorKind::DuplicateKey);
    EXPECT_EQ(ErrorOf([&] { table.GetTableItems("missing"); }).Kind(), SheetErrorKind::MissingKey);
    // Column names ignore letter case, but item keys do not, so "Id" and "ID" are two items.
    EXPECT_EQ(Table(Columns({{"id", {"Id", "ID"}}})).GetTableItems("id").Count(), 2u);
    // GetRowsByKey does not group: an empty cell is a key like any other, so two of them clash.
    EXPECT_EQ(ErrorOf([] { Table(Columns({{"k", {"", ""}}})).GetRowsByKey("k"); }).Kind(),
              SheetErrorKind::DuplicateKey);
}

TEST(TableItem, GathersSubRowsAndNestedRows) {
    const TableItem item(Columns({{"id", {"a", "", "", ""}},
                                  {"modifier.id", {"", "hp", "", "dmg"}},
                                  {"modifier.value", {"", "2", "", "3"}},
                                  {"x.y.x.z", {"1", "", "", ""}},
                                  {"reward#1.id", {"gold", "", "", ""}},
                                  {"reward#1.amount", {"5", "", "", ""}},
                                  {"reward#2.id", {"gems", "", "", ""}},
                                  {"reward#10.id", {"never", "", "", ""}}}));
    // There is one sub row for each sheet row, even where its cells are blank. That keeps index
    // and sheet row in step: index 3 is row 5.
    const std::vector<Row> modifiers = item.GetSubRowCollection("Modifier");
    ASSERT_EQ(modifiers.size(), 4u);
    EXPECT_TRUE(modifiers[0].RawData().Empty());
    EXPECT_EQ(modifiers[3].Get<std::string>("id"), "dmg");
    EXPECT_EQ(modifiers[3].SheetRow(), 5);
    EXPECT_EQ(modifiers[1].TryGet<std::string>("mode"), "");
    EXPECT_EQ(ErrorOf([&] { modifiers[1].Get<StatMode>("mode"); }).Kind(), SheetErrorKind::MissingKey);
    // The prefix "x." is taken out wherever it occurs in the name, so "x.y.x.z" is read as "y.z".
    EXPECT_EQ(item.GetSubRow("x").Get<int>("y.z"), 1);
    EXPECT_EQ(ErrorOf([&] { item.GetSubRow("absent"); }).Kind(), SheetErrorKind::MissingKey);

    NamedMap<std::string> firstRow;
    for (const auto& [name, cells] : item.RawData()) firstRow.TryAdd(name, cells[0]);
    const Row row(firstRow);
    const std::vector<Row> rewards = row.GetNestedRowCollection("Reward");
    // The column numbered 10 adds no third row, and reward#2 has no amount, so its row holds the
    // id alone.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].Get<int>("amount"), 5);
    EXPECT_EQ(rewards[1].RawData().Count(), 1u);

    // Without the prefix "a." both names become "b.c", and the clash is reported when the item is
    // built.
    EXPECT_EQ(ErrorOf([] { TableItem(Columns({{"a.b.a.c", {"1"}}, {"a.b.c", {"2"}}})); }).Kind(),
              SheetErrorKind::DuplicateKey);
}

TEST(TypedCells, ConvertTheSameWhateverTheDeviceLanguage) {
    // A decimal comma locale must not change how "1.5" reads.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the string behind the returned pointer, so the name is
    // copied before the locale changes.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");

    const TableItem item(Columns({{"int", {"12\r"}},
                                  {"text", {"12\r"}},
                                  {"flag", {" TRUE "}},
                                  {"amount", {"1.5"}},
                                  {"rangemin", {"-2.5e1"}},
                                  {"rangemax", {"+.5"}},
                                  {"mode", {"Multiply"}},
                                  {"list", {"1", "", "3"}}}));
    // Numbers tolerate a trailing carriage return, while a string keeps its cell unchanged.
    EXPECT_EQ(item.Get<int>("INT"), 12);
    EXPECT_EQ(item.Get<std::string>("text"), "12\r");
    EXPECT_TRUE(item.Get<bool>("flag"));
    EXPECT_FLOAT_EQ(item.Get<float>("amount"), 1.5f);
    // A Vec2 is read from two columns, the name followed by min and by max: -2.5e1 gives -25 and
    // +.5 gives 0.5.
    EXPECT_EQ(item.Get<Vec2>("Range"), Vec2(-25.0f, 0.5f));
    EXPECT_EQ(item.Get<StatMode>("mode"), StatMode::Multiply);
    // Empty cells are skipped in a collection, although reading a single empty cell as int is a
    // Format error.
    EXPECT_EQ(item.GetCollection<int>("list"), (std::vector<int>{1, 3}));
    std::setlocale(LC_ALL, saved.c_str());

    struct Bad {
        std::string_view cell;
        SheetErrorKind kind;
    };
    // The last value is a well-formed number above the int limit of 2147483647, hence Overflow and
    // not Format.
    for (const Bad& bad : {Bad{"", SheetErrorKind::Format}, Bad{"1,5", SheetErrorKind::Format},
                           Bad{"+-1", SheetErrorKind::Format}, Bad{"0x10", SheetErrorKind::Format},
                           Bad{"inf", SheetErrorKind::Format}, Bad{"3000000000", SheetErrorKind::Overflow}}) {
        const TableItem cell(Columns({{"v", {std::string(bad.cell)}}}));
        EXPECT_EQ(ErrorOf([&] { cell.Get<int>("v"); }).Kind(), bad.kind) << bad.cell;
    }
    EXPECT_EQ(ErrorOf([] { TableItem(Columns({{"v", {"1,5"}}})).Get<float>("v"); }).Kind(), SheetErrorKind::Format);
    EXPECT_EQ(ErrorOf([] { TableItem(Columns({{"m", {"multiply"}}})).Get<StatMode>("m"); }).Kind(),
              SheetErrorKind::Format);
    EXPECT_EQ(ErrorOf([] { TableItem(Columns({{"v", {}}})).Get<int>("v"); }).Kind(), SheetErrorKind::NothingToRead);
    // The magnitude of this value is one more than the largest int64_t, so a parser that reads the
    // digits as a positive number and negates them afterwards would fail.
    EXPECT_EQ(CellParser<int64_t>::Parse("-9223372036854775808"), INT64_MIN);
}

TEST(TypedCells, ItemListsReadTheirFourColumns) {
    const TableItem item(
        Columns({{"cost.int", {"gold:5", "", "gems:1"}}, {"cost.float", {"", "", ""}}, {"bad.int", {"ok", "bad"}}}));
    // Columns missing from the sheet leave their part of the list empty, so cost needs no more
    // than the two columns given here.
    EXPECT_EQ(item.Get<FakeItemList>("Cost").cells, (ItemListCells{"", "gold:5", "", ""}));
    const auto lists = item.GetCollection<FakeItemList>("cost");
    ASSERT_EQ(lists.size(), 1u);  // row 1 has no cell, so row 2 is not read
    // An item list without any columns reads as empty, where other types report a missing key.
    EXPECT_TRUE(item.Get<FakeItemList>("reward").cells.Empty());
    EXPECT_TRUE(item.TryGetCollection<FakeItemList>("reward").empty());
    // The bad cell at index 1 is sheet row 3. The column is reported by the name that was asked
    // for, without ".int".
    const SheetError error = ErrorOf([&] { item.GetCollection<FakeItemList>("bad"); });
    EXPECT_EQ(error.Row(), 3);
    EXPECT_EQ(error.Column(), "bad");
}

TEST(Columns, ConvertCellsAndPutAValueFirst) {
    const Table table(Columns({{"Level", {"5", "", "6"}}}));
    // With true the empty cell is skipped, and the default int 0 is put in front of 5 and 6. With
    // false the same cell is an error in row 3.
    EXPECT_EQ(table.GetColumn<int>("level", true).GetValuesWithFirstDefault(), (std::vector<int>{0, 5, 6}));
    EXPECT_EQ(ErrorOf([&] { table.GetColumn<int>("level", false); }).Row(), 3);
    EXPECT_EQ(table.GetFirst<int>("LEVEL"), 5);
    const Column<int> absent = table.TryGetColumn<int>("Absent", true);
    EXPECT_EQ(absent.Key, "absent");
    EXPECT_TRUE(absent.Values.empty());
}

}  // namespace
}  // namespace px::sheets
