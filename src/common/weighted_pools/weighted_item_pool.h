#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/random/random.h"
#include "core/runtime.h"

namespace px::weighted_pools {

template <typename T>
struct WeightedItem {
    T item;
    // The relative chance of the item; weights are not checked.
    float weight = 0;

    friend bool operator==(const WeightedItem&, const WeightedItem&) = default;
};

template <typename T>
using WeightedItemList = std::vector<WeightedItem<T>>;

// Draws one item at random, each with a chance proportional to its weight. Besides single items it holds whole
// lists that stay in their owners' hands: an owner may change a list, and the next draw sees it.
template <typename T>
class WeightedItemPool {
public:
    static constexpr const char* DrawFailedMessage = "WeightedItemPool.Draw() failed to draw an item.";

    // The same item may be added several times; each copy counts.
    void Add(WeightedItem<T> item) { items_.push_back(std::move(item)); }
    // Removes the first equal item (same item and weight), if any.
    void Remove(const WeightedItem<T>& item) {
        if (auto found = std::ranges::find(items_, item); found != items_.end()) items_.erase(found);
    }
    void Add(std::shared_ptr<const WeightedItemList<T>> items) {
        if (items) lists_.push_back(std::move(items));
    }
    // Removes the first occurrence of that very list, if any.
    void Remove(const std::shared_ptr<const WeightedItemList<T>>& items) {
        if (auto found = std::ranges::find(lists_, items); found != lists_.end()) lists_.erase(found);
    }
    void Clear() {
        items_.clear();
        lists_.clear();
    }

    // Every weighted item: the single ones in order of addition, then each list's in order.
    template <typename Visit>
    void ForEachItem(Visit&& visit) const {
        for (const WeightedItem<T>& item : items_) visit(item);
        for (const auto& list : lists_) {
            for (const WeightedItem<T>& item : *list) visit(item);
        }
    }

    // Item i is drawn when a uniform r in [0, total] lies in (weights before i, weights up to i]; r = 0 draws the
    // first item even at weight 0. Float rounding can leave r just above the running sum after the last item:
    // that draw goes to the last item of positive weight. Throws std::runtime_error when nothing can be drawn
    // (no items, or no positive weight to fall back on).
    T Draw(Random& random) const {
        float total = 0;
        ForEachItem([&](const WeightedItem<T>& item) { total += item.weight; });
        float r = random.Range(0.0f, total);
        const T* drawn = nullptr;
        const T* lastPositive = nullptr;
        ForEachItem([&](const WeightedItem<T>& item) {
            if (drawn) return;
            if (item.weight > 0) lastPositive = &item.item;
            r -= item.weight;
            if (r <= 0) drawn = &item.item;
        });
        if (drawn) return *drawn;
        if (lastPositive) return *lastPositive;
        throw std::runtime_error(DrawFailedMessage);
    }
    // The same, from the engine's random source, which gameplay shares. Throws std::logic_error when none is
    // installed.
    T Draw() const { return Draw(CurrentRandom()); }

private:
    std::vector<WeightedItem<T>> items_;
    std::vector<std::shared_ptr<const WeightedItemList<T>>> lists_;
};

}  // namespace px::weighted_pools
