#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace px {

// A map that iterates in insertion order with constant-time lookup. Erasing an entry keeps the order of the rest,
// and references and iterators to other entries stay valid through inserts and erases. Re-assigning an existing
// key keeps its position.
template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class InsertionOrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    InsertionOrderedMap() = default;
    InsertionOrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) TryAdd(key, value);
    }
    // The index points into the list, so a copy must rebuild it.
    InsertionOrderedMap(const InsertionOrderedMap& other) {
        for (const auto& [key, value] : other) TryAdd(key, value);
    }
    InsertionOrderedMap& operator=(const InsertionOrderedMap& other) {
        if (this != &other) {
            InsertionOrderedMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    InsertionOrderedMap(InsertionOrderedMap&&) noexcept = default;
    InsertionOrderedMap& operator=(InsertionOrderedMap&&) noexcept = default;

    // Adds at the end; false, changing nothing, when the key is present.
    bool TryAdd(const K& key, V value) {
        if (index_.contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }
    // Replaces the value of a present key in place, or adds at the end.
    V& InsertOrAssign(const K& key, V value) {
        if (V* existing = Find(key)) return *existing = std::move(value);
        return Append(key, std::move(value));
    }
    // The value of the key, added default-constructed at the end when absent.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) return *existing;
        return Append(key, V{});
    }

    V* Find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const V* Find(const K& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    // Throws std::out_of_range when the key is absent.
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("InsertionOrderedMap: key not found");
    }
    bool Contains(const K& key) const { return index_.contains(key); }

    bool Erase(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        auto position = found->second;
        index_.erase(found);
        entries_.erase(position);
        return true;
    }
    // Returns the entry after the erased one, for erasing while iterating.
    iterator Erase(const_iterator position) {
        index_.erase(position->first);
        return entries_.erase(position);
    }
    void Clear() {
        index_.clear();
        entries_.clear();
    }

    size_t Count() const { return entries_.size(); }
    // Equal when both hold equal entries in the same order.
    bool operator==(const InsertionOrderedMap& other) const { return entries_ == other.entries_; }
    bool Empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    V& Append(const K& key, V value) {
        entries_.emplace_back(key, std::move(value));
        try {
            index_.emplace(key, std::prev(entries_.end()));
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return entries_.back().second;
    }

    std::list<value_type> entries_;
    std::unordered_map<K, iterator, Hash, KeyEqual> index_;
};

}  // namespace px
