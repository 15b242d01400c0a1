#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/rx/reactive_list.h"

namespace px::reactive_assets {

// The read side of a shared observable list.
template <typename T>
class ReadOnlyReactiveCollectionAsset {
public:
    virtual ~ReadOnlyReactiveCollectionAsset() = default;
    ReadOnlyReactiveCollectionAsset(const ReadOnlyReactiveCollectionAsset&) = delete;
    ReadOnlyReactiveCollectionAsset& operator=(const ReadOnlyReactiveCollectionAsset&) = delete;

    // Its items and change streams. Streams taken before the asset is enabled again belong to the replaced list.
    virtual const rx::ReactiveList<T>& Items() const = 0;

protected:
    ReadOnlyReactiveCollectionAsset() = default;
};

// A shared observable list that starts, at every enabling, from a copy of its authored items (empty without
// them); changes never reach those items. Creating it enables it.
template <typename T>
class ReactiveCollectionAsset final : public ReadOnlyReactiveCollectionAsset<T> {
public:
    struct Settings {
        std::optional<std::vector<T>> initialItems;
    };

    explicit ReactiveCollectionAsset(Settings settings = {}) : settings_(std::move(settings)) { Enable(); }

    void Enable() { items_.emplace(settings_.initialItems.value_or(std::vector<T>{})); }

    const rx::ReactiveList<T>& Items() const override { return *items_; }
    rx::ReactiveList<T>& Items() { return *items_; }

private:
    Settings settings_;
    std::optional<rx::ReactiveList<T>> items_;
};

}  // namespace px::reactive_assets
