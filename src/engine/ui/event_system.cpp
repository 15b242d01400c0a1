/*
 * Turns the frame's touches into press, release, click, drag and hover calls on UI components.
 * Process first ends pointers whose touch has vanished, then takes each touch through Began or
 * Moved and, in its last phase, through Ended. A hit test gives a node, and the nearest enabled
 * handler at or above it receives the event. Each pointer remembers its pressed, hovered and drag
 * handlers between frames, and they are fetched again around calls because a handler may change
 * the scene.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/log/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text_receiver.h"
#include "engine/ui/ui_system.h"

namespace px::ui {

namespace {

// Calls a handler; what it throws is logged and the other pointers go on.
template <typename Handler, typename Method>
void Send(Handler* handler, Method method, const PointerEvent& event) {
    // Null is ordinary here: leaving empty space has no handler to tell.
    if (!handler) return;
    try {
        (handler->*method)(event);
    } catch (...) {
        log::CurrentException("pointer event handler");
    }
}

}  // namespace

template <typename Handler>
EventSystem::Held<Handler> EventSystem::HandlerAt(Vec2 pixel) const {
    const auto hit = system_->HitTest(pixel);
    return hit ? HandlerAbove<Handler>(hit->node) : Held<Handler>{};
}

// Climbs from the hit node to the root, so a press on a button's label can reach the button. A
// disabled handler does not end the climb. The cast crosses from the handler interface to the
// component, which the reference needs; a handler that is no component is passed over.
template <typename Handler>
EventSystem::Held<Handler> EventSystem::HandlerAbove(scene::Node* node) {
    for (; node; node = node->Parent()) {
        Handler* handler = node->Get<Handler>();
        if (!handler) continue;
        auto* component = dynamic_cast<scene::Component*>(handler);
        if (component && component->Enabled()) return {scene::Ref<scene::Component>(*component), handler};
    }
    return {};
}

PointerEvent EventSystem::EventFor(const Pointer& pointer, Vec2 delta) const {
    return {
        .pointerId = pointer.id, .position = pointer.position, .delta = delta, .pressPosition = pointer.pressPosition};
}

void EventSystem::Process(std::span<const input::Touch> touches) {
    // A pointer the touch list no longer has was let go unseen: end it without a click.
    for (Pointer& pointer : pointers_) {
        if (std::ranges::find(touches, pointer.id, &input::Touch::id) != touches.end()) continue;
        // Passing the pointer's own last position keeps Ended from reporting a move.
        Ended(pointer, {.id = pointer.id, .position = pointer.position, .phase = input::TouchPhase::Canceled}, true);
        pointer.ended = true;
    }
    // Erased after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.ended; });
    for (const input::Touch& touch : touches) {
        auto it = std::ranges::find(pointers_, touch.id, &Pointer::id);
        // An unknown id counts as a press even when its first frame was missed.
        if (touch.beganThisFrame || it == pointers_.end()) {
            if (it == pointers_.end()) it = pointers_.insert(pointers_.end(), Pointer{.id = touch.id});
            Began(*it, touch);
        } else {
            Moved(*it, touch);
        }
        // Not an alternative to the branch above: a tap that begins and ends within one frame gets
        // both its press and its release here.
        if (touch.phase == input::TouchPhase::Ended || touch.phase == input::TouchPhase::Canceled) {
            Ended(*it, touch, touch.phase == input::TouchPhase::Canceled);
            it->ended = true;
        }
    }
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.ended; });
}

void EventSystem::Began(Pointer& pointer, const input::Touch& touch) {
    pointer.position = touch.position;
    pointer.pressPosition = touch.position;
    pointer.dragging = false;
    const PointerEvent event = EventFor(pointer, {0, 0});
    const auto hit = system_->HitTest(touch.position);
    scene::Node* node = hit ? hit->node : nullptr;
    Held<PointerHandler> target = HandlerAbove<PointerHandler>(node);
    // A press anywhere but on the focused field lets go of its focus.
    if (TextReceiver* focused = system_->Focused(); focused && dynamic_cast<TextReceiver*>(target.Get()) != focused)
        system_->Focus(nullptr);
    Hover(pointer, target, event);
    pointer.pressed = target;
    // Looked up apart from the press, so a button can take the press while an ancestor stands
    // ready to take the drag.
    pointer.dragCandidate = HandlerAbove<DragHandler>(node);
    // Sent after the focus was dropped, so a handler that takes the focus here keeps it.
    Send(pointer.pressed.Get(), &PointerHandler::OnPointerDown, event);
}

void EventSystem::Moved(Pointer& pointer, const input::Touch& touch) {
    // A finger at rest sends nothing, neither hover nor drag, even if the UI moves beneath it.
    if (touch.position == pointer.position) return;
    const Vec2 delta = touch.position - pointer.position;
    pointer.position = touch.position;
    const PointerEvent event = EventFor(pointer, delta);
    Hover(pointer, HandlerAt<PointerHandler>(touch.position), event);
    // The distance runs from the press point, so slow movement adds up: with a threshold of 10,
    // steps of 4 pixels along a line start the drag at the third, 12 away. That step sends
    // OnBeginDrag and then OnDrag with its delta of 4.
    if (!pointer.dragging && pointer.dragCandidate &&
        glm::length(pointer.position - pointer.pressPosition) >= system_->DragThresholdPixels()) {
        pointer.dragging = true;
        auto* dragComponent = dynamic_cast<scene::Component*>(pointer.dragCandidate.Get());
        auto* pressComponent = pointer.pressed ? dynamic_cast<scene::Component*>(pointer.pressed.Get()) : nullptr;
        // Components are compared because two interfaces of one object can have different
        // addresses. A drag taken by another component releases the press now, so lifting the
        // finger will not click; a component that handles both keeps its press and can still click
        // after the drag.
        if (pressComponent && pressComponent != dragComponent) {
            Send(pointer.pressed.Get(), &PointerHandler::OnPointerUp, event);
            pointer.pressed = {};
        }
        Send(pointer.dragCandidate.Get(), &DragHandler::OnBeginDrag, event);
    }
    if (pointer.dragging) Send(pointer.dragCandidate.Get(), &DragHandler::OnDrag, event);
}

void EventSystem::Ended(Pointer& pointer, const input::Touch& touch, bool canceled) {
    // The final movement goes first; it may still start a drag and so drop the press before the
    // click is decided.
    if (touch.position != pointer.position) Moved(pointer, touch);
    const PointerEvent event = EventFor(pointer, {0, 0});
    if (PointerHandler* pressed = pointer.pressed.Get()) {
        // This call can alter the scene, which is why the press and the hit are both looked at
        // afresh below.
        Send(pressed, &PointerHandler::OnPointerUp, event);
        // The press counts only if what is under the finger now is still the pressed handler.
        if (!canceled && pointer.pressed && HandlerAt<PointerHandler>(pointer.position) == pointer.pressed)
            Send(pointer.pressed.Get(), &PointerHandler::OnPointerClick, event);
    }
    pointer.pressed = {};
    // Also sent on a cancel, so a drag that began gets its end.
    if (pointer.dragging) Send(pointer.dragCandidate.Get(), &DragHandler::OnEndDrag, event);
    pointer.dragging = false;
    pointer.dragCandidate = {};
    // An empty target means a lifted finger hovers over nothing, and the last hovered handler gets
    // its exit.
    Hover(pointer, {}, event);
}

void EventSystem::Hover(Pointer& pointer, Held<PointerHandler> now, const PointerEvent& event) {
    if (now == pointer.hovered && static_cast<bool>(now) == static_cast<bool>(pointer.hovered)) return;
    // The new target is stored before either call, and the enter reads it back only after the exit
    // handler has run.
    Held<PointerHandler> before = std::exchange(pointer.hovered, std::move(now));
    Send(before.Get(), &PointerHandler::OnPointerExit, event);
    Send(pointer.hovered.Get(), &PointerHandler::OnPointerEnter, event);
}

}  // namespace px::ui
