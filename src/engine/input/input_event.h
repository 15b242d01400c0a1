#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/rect.h"

namespace px::input {

// Positions are window pixels from the top left, y down. The mouse is finger 0.
struct PointerDown {
    int64_t pointerId = 0;
    Vec2 position;
};
struct PointerMove {
    int64_t pointerId = 0;
    Vec2 position;
};
struct PointerUp {
    int64_t pointerId = 0;
    Vec2 position;
};
// A two-finger pinch about a point; the mouse wheel sends one. A factor above 1 spreads the fingers.
struct Pinch {
    Vec2 center;
    float factor = 1;
};
// The back key (Escape on a desktop).
struct Back {};
struct TextInput {
    std::string utf8;
};
// Deletes the character before the caret of the focused text field.
struct Backspace {};
// The application went to the background (minimised) or came back; a long gap between frames is delivered as a
// pause and a resume too.
struct Pause {
    bool paused = false;
};
struct Focus {
    bool focused = false;
};
// The drawable area changed, in pixels.
struct Resize {
    int width = 0;
    int height = 0;
};
struct Quit {};

using InputEvent =
    std::variant<PointerDown, PointerMove, PointerUp, Pinch, Back, TextInput, Backspace, Pause, Focus, Resize, Quit>;

}  // namespace px::input
