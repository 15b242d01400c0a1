#pragma once

#include <cstdint>

#include "engine/math/rect.h"

namespace px::ui {

// One pointer as a handler hears it; positions are window pixels from the top left, y down (turn them into a
// node's units with RectTransform::PixelToLocal).
struct PointerEvent {
    int64_t pointerId = 0;
    Vec2 position{0, 0};
    // The movement since the last event of this pointer.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
};

// Implemented beside scene::Component by what reacts to a pointer. A hit goes to the nearest node, from the
// graphic that caught it upward, with an enabled handler; the first such component of a node counts.
//
// Enter and exit follow the pointer while it is held. Down and up come in pairs. A click comes after the up,
// only when a new hit test at the release point reaches the same handler, and never once a drag taken by
// another handler has begun.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

// Implemented beside scene::Component by what can be dragged. The drag begins once the pointer has moved past
// the system's threshold from where it was pressed, and goes to the nearest drag handler above the pressed
// graphic; a press held by another handler is then let go without a click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace px::ui
