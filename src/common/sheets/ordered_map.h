#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace px::sheets {

// A map by name that enumerates in the order its entries were added, as sheets are read: columns, items and
// sub-rows come out in sheet order. Sheets are small, so look-ups are a linear search.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    const V* Find(std::string_view name) const {
        for (const Entry& entry : entries_) {
            if (entry.first == name) return &entry.second;
        }
        return nullptr;
    }
    V* Find(std::string_view name) { return const_cast<V*>(std::as_const(*this).Find(name)); }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // False, and nothing added, when the name is already there.
    bool Add(std::string name, V value) {
        if (Contains(name)) return false;
        entries_.emplace_back(std::move(name), std::move(value));
        return true;
    }

    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const Entry& operator[](size_t index) const { return entries_[index]; }

private:
    std::vector<Entry> entries_;
};

}  // namespace px::sheets
