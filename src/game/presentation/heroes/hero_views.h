/*
 * Small helpers for the hero views: null-tolerant setters for scene references, a sort, and signal
 * sources. The sort returns nothing and reorders the caller's vector. The two signal helpers are
 * meant to combine: MergeSignals over Now() and some change signals gives a refresh that runs once
 * while subscribing and again on each change.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

#include "common/ui/text/text_view.h"
#include "core/rx/observable.h"
#include "core/rx/observer.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/kit/button_look.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::heroes {

// The ship pop-up's view helpers serve the hero views as well.
using ship_detail::AsSignal;
using ship_detail::SetActive;

inline void SetActive(const scene::Ref<scene::Node>& node, bool active) {
    if (scene::Node* live = node.Get()) live->SetActive(active);
}

template <typename Value>
void SetAll(std::span<const scene::Ref<ui_kit::TextView>> views, const Value& value, int argumentIndex = 0) {
    for (const scene::Ref<ui_kit::TextView>& view : views) {
        if (ui_kit::TextView* live = view.Get()) live->Set(value, argumentIndex);
    }
}

// One signal at once, for a refresh that must also run at the start.
inline rx::Observable<rx::Unit> Now() {
    // Emits inside Subscribe itself, before the caller has the subscription back, so whatever the
    // observer touches must be ready by then. Nothing is left to cancel, hence the empty
    // subscription.
    return rx::Observable<rx::Unit>([](const rx::Observer<rx::Unit>& observer) {
        observer.OnNext(rx::Unit{});
        return rx::Subscription{};
    });
}

// Sorts by `less`, keeping equal elements in their order.
template <typename T, typename Less>
void StableSort(std::vector<T>& items, Less less) {
    // Sorts positions instead of the items, so the original index can break ties. With {3a, 1, 3b}
    // compared by number, order becomes {1, 0, 2} and 3a stays ahead of 3b.
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (less(items[a], items[b])) return true;
        if (less(items[b], items[a])) return false;
        return a < b;
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    // The items are moved out only once sorting is over, since the comparator reads them through
    // their indices.
    for (size_t index : order) sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

// Every signal of every source, as one stream.
inline rx::Observable<rx::Unit> MergeSignals(std::vector<rx::Observable<rx::Unit>> sources) {
    return rx::Observable<rx::Unit>([sources = std::move(sources)](rx::Observer<rx::Unit> observer) {
        // One observer is shared by the subscriptions to all sources, and the bag keeps those
        // subscriptions alive until the returned one ends.
        auto down = std::make_shared<rx::Observer<rx::Unit>>(std::move(observer));
        auto upstream = std::make_shared<rx::SubscriptionBag>();
        for (const rx::Observable<rx::Unit>& source : sources) {
            *upstream += source.Subscribe([down](const rx::Unit& unit) { down->OnNext(unit); });
        }
        return rx::Subscription([upstream] { upstream->Clear(); });
    });
}

}  // namespace px::presentation::heroes
