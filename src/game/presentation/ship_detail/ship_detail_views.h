#pragma once

#include <span>

#include "core/rx/observable.h"
#include "core/rx/observer.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::presentation::ship_detail {

using scene::SetActive;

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

// A signal that never comes, in place of a stream a presenter lacks.
inline rx::Observable<rx::Unit> Never() {
    return rx::Observable<rx::Unit>([](const rx::Observer<rx::Unit>&) { return rx::Subscription{}; });
}

}  // namespace px::presentation::ship_detail
