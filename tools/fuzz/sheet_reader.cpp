// Feeds arbitrary text to the sheet reader and reads every item through each typed read: only SheetError may
// come out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/sheets/table.h"

// The text is parsed into a Table, and each item under its first key is read column by column as
// collections, as a single value and as nested rows, then turned back into a table and item.
// Another exception than SheetError leaves the entry point and stops the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace px::sheets;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const Table table = ReadSheetFile("fuzz.csv", text);
        // An empty table has no first entry for begin() to point at.
        if (table.Data().Empty()) return 0;
        const std::string& key = table.Data().begin()->first;
        (void)table.GetRowsByKey(key);
        for (const auto& [itemKey, item] : table.GetTableItems(key)) {
            for (const auto& [column, cells] : item.RawData()) {
                // Each typed read has its own try, so a cell that is no integer does not keep the
                // later reads from running.
                try {
                    (void)item.GetCollection<int64_t>(column);
                } catch (const SheetError&) {
                }
                try {
                    (void)item.GetCollection<float>(column);
                } catch (const SheetError&) {
                }
                try {
                    (void)item.Get<bool>(column);
                } catch (const SheetError&) {
                }
                // For a column "Cost.Id#2" the sub-rows are asked for by "Cost" and the nested
                // rows by "Cost.Id"; without a '#', the whole column name is used.
                const size_t dot = column.find('.');
                if (dot != std::string::npos) {
                    for (const Row& row : item.GetSubRowCollection(column.substr(0, dot))) {
                        (void)row.GetNestedRowCollection(column.substr(0, column.find('#')));
                        (void)row.TryGet<std::string>(column);
                    }
                }
            }
            (void)item.ToTable().AsTableItem();
        }
    } catch (const SheetError&) {
    }
    return 0;
}
