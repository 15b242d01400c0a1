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

namespace px::presentation::heroes {

inline void SetActive(std::span<const scene::Ref<scene::Node>> nodes, bool active) {
    for (const scene::Ref<scene::Node>& node : nodes) {
        if (scene::Node* live = node.Get()) live->SetActive(active);
    }
}

inline void SetActive(const scene::Ref<scene::Node>& node, bool active) {
    if (scene::Node* live = node.Get()) live->SetActive(active);
}

template <typename Value>
void SetAll(std::span<const scene::Ref<ui_kit::TextView>> views, const Value& value, int argumentIndex = 0) {
    for (const scene::Ref<ui_kit::TextView>& view : views) {
        if (ui_kit::TextView* live = view.Get()) live->Set(value, argumentIndex);
    }
}

// A button's face says whether pressing it would do something now; it stays pressable either way.
struct Palette {
    scene::Ref<kit::ButtonLook> look;
    kit::ButtonStyle active = kit::ButtonStyle::Spend;

    void Set(bool isActive) const {
        if (kit::ButtonLook* live = look.Get()) live->SetStyle(isActive ? active : kit::ButtonStyle::Inactive);
    }
};

// Any stream as a bare signal, for merging streams of different types into one redraw.
template <typename Source>
rx::Observable<rx::Unit> AsSignal(const Source& source) {
    using T = typename Source::ValueType;
    if constexpr (requires { source.AsObservable(); }) {
        return source.AsObservable().Select([](const T&) { return rx::Unit{}; });
    } else {
        return source.Select([](const T&) { return rx::Unit{}; });
    }
}

// One signal at once, for a refresh that must also run at the start.
inline rx::Observable<rx::Unit> Now() {
    return rx::Observable<rx::Unit>([](rx::Observer<rx::Unit> observer) {
        observer.OnNext(rx::Unit{});
        return rx::Subscription{};
    });
}

// Sorts by `less`, keeping equal elements in their order.
template <typename T, typename Less>
void StableSort(std::vector<T>& items, Less less) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (less(items[a], items[b])) return true;
        if (less(items[b], items[a])) return false;
        return a < b;
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (size_t index : order) sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

// Every signal of every source, as one stream.
inline rx::Observable<rx::Unit> MergeSignals(std::vector<rx::Observable<rx::Unit>> sources) {
    return rx::Observable<rx::Unit>([sources = std::move(sources)](rx::Observer<rx::Unit> observer) {
        auto down = std::make_shared<rx::Observer<rx::Unit>>(std::move(observer));
        auto upstream = std::make_shared<rx::SubscriptionBag>();
        for (const rx::Observable<rx::Unit>& source : sources) {
            *upstream += source.Subscribe([down](const rx::Unit& unit) { down->OnNext(unit); });
        }
        return rx::Subscription([upstream] { upstream->Clear(); });
    });
}

}  // namespace px::presentation::heroes
