#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/input/input_state.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"

namespace px::ui {

class UiSystem;

// Turns the touch list into pointer events (see PointerHandler and DragHandler): one state per touch, so
// several fingers press several controls at once.
class EventSystem {
public:
    explicit EventSystem(UiSystem& system) : system_(&system) {}

    void Process(std::span<const input::Touch> touches);

    // Expires with the event system, so that a scene::Ref to it reads as empty once its UI is gone.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

private:
    // A handler held across frames: the component reads as empty once it is gone.
    template <typename Handler>
    struct Held {
        scene::Ref<scene::Component> component;
        Handler* handler = nullptr;

        Handler* Get() const { return component ? handler : nullptr; }
        explicit operator bool() const { return Get() != nullptr; }
        bool operator==(const Held& other) const { return handler == other.handler; }
    };

    struct Pointer {
        int64_t id = 0;
        Vec2 position{0, 0};
        Vec2 pressPosition{0, 0};
        Held<PointerHandler> hovered;
        Held<PointerHandler> pressed;
        Held<DragHandler> dragCandidate;
        bool dragging = false;
        bool ended = false;
    };

    // The nearest enabled handler at or above a node.
    template <typename Handler>
    static Held<Handler> HandlerAbove(scene::Node* node);
    template <typename Handler>
    Held<Handler> HandlerAt(Vec2 pixel) const;

    void Began(Pointer& pointer, const input::Touch& touch);
    void Moved(Pointer& pointer, const input::Touch& touch);
    void Ended(Pointer& pointer, const input::Touch& touch, bool canceled);
    void Hover(Pointer& pointer, Held<PointerHandler> now, const PointerEvent& event);
    PointerEvent EventFor(const Pointer& pointer, Vec2 delta) const;

    UiSystem* system_;
    std::vector<Pointer> pointers_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

}  // namespace px::ui
