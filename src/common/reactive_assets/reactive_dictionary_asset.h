#pragma once

#include <optional>

#include "core/rx/reactive_dictionary.h"

namespace px::reactive_assets {

// The read side of a shared observable dictionary.
template <typename K, typename V>
class ReadOnlyReactiveDictionaryAsset {
public:
    virtual ~ReadOnlyReactiveDictionaryAsset() = default;
    ReadOnlyReactiveDictionaryAsset(const ReadOnlyReactiveDictionaryAsset&) = delete;
    ReadOnlyReactiveDictionaryAsset& operator=(const ReadOnlyReactiveDictionaryAsset&) = delete;

    // Its entries and change streams. Streams taken before the asset is enabled again belong to the replaced one.
    virtual const rx::ReactiveDictionary<K, V>& Entries() const = 0;

protected:
    ReadOnlyReactiveDictionaryAsset() = default;
};

// A shared observable dictionary, empty at every enabling. Creating it enables it.
template <typename K, typename V>
class ReactiveDictionaryAsset final : public ReadOnlyReactiveDictionaryAsset<K, V> {
public:
    ReactiveDictionaryAsset() { Enable(); }

    void Enable() { entries_.emplace(); }

    const rx::ReactiveDictionary<K, V>& Entries() const override { return *entries_; }
    rx::ReactiveDictionary<K, V>& Entries() { return *entries_; }

private:
    std::optional<rx::ReactiveDictionary<K, V>> entries_;
};

}  // namespace px::reactive_assets
