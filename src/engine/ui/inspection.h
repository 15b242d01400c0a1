#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace px::scene {
class Node;
}

namespace px::ui {

class UiSystem;

// A visible label or control as a test script sees it.
struct InspectedNode {
    std::string name;
    // Window pixels from the top left: the box around the node's rectangle.
    Rect rect;
    // Without markup; a control without a label of its own reports its first label below.
    std::string text;
    // A tap at the centre would reach it: the real hit test reaches the control, or for a label, reaches the
    // label, something inside it or something it lies on.
    bool tappable = false;
};

// Every visible label with text and every control (a node with a pointer handler) of the enabled canvases, in
// drawing order. Visible means active, in an enabled canvas, not faded out by a canvas group and not wholly
// clipped away by masks.
std::vector<InspectedNode> Inspect(const UiSystem& system);

enum class TapStatus : uint8_t { Tappable, Absent, Covered };

struct TapTarget {
    TapStatus status = TapStatus::Absent;
    // The centre, in window pixels from the top left.
    Vec2 point{0, 0};
    // What a tap there reaches instead, for a covered node; null when nothing does.
    const scene::Node* coveredBy = nullptr;
};

// The first visible node of that name (in drawing order), and whether a tap at its centre reaches it.
TapTarget FindTapTarget(const UiSystem& system, std::string_view name);

}  // namespace px::ui
