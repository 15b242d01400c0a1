#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/math/rect.h"

namespace px::input {

enum class TouchPhase : uint8_t {
    Began,       // pressed this frame (it may also have moved)
    Moved,       // held and moved this frame
    Stationary,  // held without moving
    Ended,       // released this frame; gone next frame
    Canceled,    // let go because the application went to the background; gone next frame
};

struct Touch {
    int64_t id = 0;
    // Window pixels from the top left, y down.
    Vec2 position{0, 0};
    // How far it moved this frame.
    Vec2 delta{0, 0};
    TouchPhase phase = TouchPhase::Began;
    // Pressed this frame, even when it was released in the same frame (phase Ended).
    bool beganThisFrame = false;
};

// What the player did during one frame, built from the frame's input events before anything else runs.
class InputState {
public:
    // Replaces the last frame's input with this frame's: touches that ended or were cancelled are dropped, the
    // others become stationary, and the events are applied in order.
    void BeginFrame(std::span<const InputEvent> events);

    // The current touches, in the order they were pressed.
    std::span<const Touch> Touches() const { return touches_; }
    const Touch* FindTouch(int64_t id) const;
    // The pinches of this frame, in order.
    std::span<const Pinch> Pinches() const { return pinches_; }
    // How often the back key was pressed this frame.
    int BackPresses() const { return backPresses_; }
    // The text typed this frame, and how often the character before the caret was to be deleted.
    const std::string& Text() const { return text_; }
    int Backspaces() const { return backspaces_; }

    // The application went to the background: in the next frame every held touch reads as cancelled, so that
    // what it pressed is let go.
    void CancelTouches();

private:
    std::vector<Touch> touches_;
    std::vector<Pinch> pinches_;
    std::string text_;
    int backPresses_ = 0;
    int backspaces_ = 0;
    bool cancelPending_ = false;
};

}  // namespace px::input
