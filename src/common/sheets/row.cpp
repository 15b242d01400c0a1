/*
 * Normalises names and gathers a row's numbered columns into sub-rows. Sub-rows keep the parent's
 * origin and sheet row, so their errors point at the same line of the sheet.
 */
#include "common/sheets/row.h"

namespace px::sheets {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

// `what` must not be empty, because the search moves on by its length; the calls below pass text
// ending in "#" or ".".
std::string RemoveAll(std::string_view text, std::string_view what) {
    std::string result;
    for (size_t start = 0;;) {
        const size_t found = text.find(what, start);
        if (found == std::string_view::npos) return result.append(text.substr(start));
        result.append(text.substr(start, found - start));
        start = found + what.size();
    }
}

// With key "Reward" and columns reward#1.id, reward#1.count and reward#2.id, names holds "1.id",
// "1.count" and "2.id". Pass 1 builds {id, count}, pass 2 builds {id}, and pass 3 finds nothing
// and returns both rows.
std::vector<Row> Row::GetNestedRowCollection(std::string_view key) const {
    const std::string marker = Lowered(key) + "#";
    std::vector<std::string> names;
    for (const auto& [name, cell] : rawData_) {
        if (name.starts_with(marker)) names.push_back(RemoveAll(name, marker));
    }
    std::vector<Row> rows;
    for (int n = 1;; ++n) {
        // The dot keeps 1 from also matching the fields of 10.
        const std::string number = std::to_string(n) + ".";
        NamedMap<std::string> record;
        for (const std::string& name : names) {
            if (!name.starts_with(number)) continue;
            const std::string* cell = rawData_.Find(marker + name);
            // Happens when the marker occurs twice in a column name: "a#1.a#x" is stripped to
            // "1.x", and "a#1.x" need not be a column.
            if (cell == nullptr) {
                throw SheetError(SheetErrorKind::MissingKey, "no such cell", marker + name, row_, origin_.file);
            }
            if (!record.TryAdd(RemoveAll(name, number), *cell)) {
                throw SheetError(SheetErrorKind::DuplicateKey, "nested field named twice", marker + name, row_,
                                 origin_.file);
            }
        }
        if (record.Empty()) return rows;
        rows.emplace_back(std::move(record), origin_, row_);
    }
}

}  // namespace px::sheets
