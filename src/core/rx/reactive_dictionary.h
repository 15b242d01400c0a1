#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "core/collections/insertion_ordered_map.h"
#include "core/rx/observable.h"
#include "core/rx/observer.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"

namespace px::rx {

template <typename K, typename V>
struct DictionaryAdd {
    K key;
    V value;
};
template <typename K, typename V>
struct DictionaryRemove {
    K key;
    V value;
};
template <typename K, typename V>
struct DictionaryReplace {
    K key;
    V oldValue;
    V newValue;
};

// A map that reports its changes, iterating in insertion order. Each change is made first and reported after;
// the count stream follows the change's own stream. The streams are linked weakly and complete when the
// dictionary is destroyed.
template <typename K, typename V>
class ReactiveDictionary {
public:
    size_t Count() const { return entries_.Count(); }
    bool Empty() const { return entries_.Empty(); }
    bool ContainsKey(const K& key) const { return entries_.Contains(key); }
    // Null when the key is absent.
    const V* Find(const K& key) const { return entries_.Find(key); }
    // Throws std::out_of_range when the key is absent.
    const V& At(const K& key) const { return entries_.At(key); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Throws std::invalid_argument, changing nothing, when the key is present.
    void Add(const K& key, V value) {
        if (!entries_.TryAdd(key, value)) throw std::invalid_argument("ReactiveDictionary: key added twice");
        add_.OnNext({key, std::move(value)});
        count_.Set(entries_.Count());
    }
    // Adds the entry, or replaces the value of a present key in place (reported even when equal).
    void Set(const K& key, V value) {
        V* existing = entries_.Find(key);
        if (!existing) {
            Add(key, std::move(value));
            return;
        }
        V old = std::exchange(*existing, value);
        replace_.OnNext({key, std::move(old), std::move(value)});
    }
    bool Remove(const K& key) {
        V* existing = entries_.Find(key);
        if (!existing) return false;
        V value = std::move(*existing);
        entries_.Erase(key);
        remove_.OnNext({key, std::move(value)});
        count_.Set(entries_.Count());
        return true;
    }
    void Clear() {
        entries_.Clear();
        reset_.OnNext();
        count_.Set(0);
    }

    Observable<DictionaryAdd<K, V>> ObserveAdd() const { return add_.AsObservable(); }
    Observable<DictionaryRemove<K, V>> ObserveRemove() const { return remove_.AsObservable(); }
    Observable<DictionaryReplace<K, V>> ObserveReplace() const { return replace_.AsObservable(); }
    Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
    // The new count after each change of it; with notifyCurrentCount, the current count first, at subscription.
    Observable<size_t> ObserveCountChanged(bool notifyCurrentCount = false) const {
        auto counts = count_.AsObservable();
        return notifyCurrentCount ? counts : counts.Skip(1);
    }

private:
    InsertionOrderedMap<K, V> entries_;
    Subject<DictionaryAdd<K, V>> add_;
    Subject<DictionaryRemove<K, V>> remove_;
    Subject<DictionaryReplace<K, V>> replace_;
    Subject<Unit> reset_;
    Property<size_t> count_{0};
};

}  // namespace px::rx
