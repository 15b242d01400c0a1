#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace px::presentation::camera {

// The part of a window a view may show its framed world rectangles in: window pixels, y down.
struct FramingArea {
    // The rows the framed rectangles must lie in; across, the view's width is the caller's to choose.
    Rect free;
    // Controls over the view that no framed rectangle may touch.
    std::vector<Rect> covered;
};

// A view, centred across the world's origin.
struct ClearView {
    float centreY = 0;
    // Half the visible height, world units.
    float size = 0;
};

// The closest view, from `minSize` out to `maxSize`, that shows every framed rectangle (world units, y up) in the
// free area's rows and clear of the covered rectangles. Among the heights that do at that size, the middle of the
// longest run of them. Empty when none does.
std::optional<ClearView> FrameClear(std::span<const Rect> framed, const FramingArea& area, Vec2 screen, float minSize,
                                    float maxSize);

}  // namespace px::presentation::camera
