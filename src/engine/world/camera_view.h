#pragma once

#include <glm/mat3x3.hpp>

#include "engine/math/rect.h"

namespace px::world {

// What an orthographic camera sees, as a value: the world point at the centre of its viewport, its half height in
// world units and the screen pixels it draws on (from the top left, y down). The world's y grows up. A view whose
// size or viewport is not positive and finite is not Valid(): its conversions then map everything to the
// viewport's centre and back to `position`, never to NaN.
struct CameraView {
    Vec2 position{0, 0};
    float size = 5;
    Rect viewport{0, 0, 1016, 2208};

    bool Valid() const;
    // 0 when the view is not valid.
    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // A movement on the screen (pixels, y down) as a movement in the world (y up).
    Vec2 ScreenDeltaToWorld(Vec2 pixels) const;
    // The world rectangle the viewport shows.
    Rect VisibleWorld() const;
    // From world units to screen pixels.
    glm::mat3 WorldToScreenMatrix() const;
};

}  // namespace px::world
