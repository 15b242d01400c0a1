#pragma once

#include <span>

#include "core/rx/observable.h"
#include "core/rx/observer.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/kit/button_look.h"

namespace px::presentation::ship_detail {

using scene::SetActive;

// A button's colours that say whether pressing it would do something now: its own style while it would, the
// inactive face while it would not. The button stays pressable either way.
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

// A signal that never comes, in place of a stream a presenter lacks.
inline rx::Observable<rx::Unit> Never() {
    return rx::Observable<rx::Unit>([](const rx::Observer<rx::Unit>&) { return rx::Subscription{}; });
}

}  // namespace px::presentation::ship_detail
