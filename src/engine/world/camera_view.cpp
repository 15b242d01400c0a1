/*
 * Converts between world and screen through one scale, PixelsPerUnit, measured from the viewport's
 * centre with y flipped. An invalid view gives a scale of 0, which each conversion checks before
 * it divides or builds its result.
 */
#include "engine/world/camera_view.h"

#include <cmath>

namespace px::world {

bool CameraView::Valid() const {
    return std::isfinite(size) && size > 0 && std::isfinite(position.x) && std::isfinite(position.y) &&
           std::isfinite(viewport.width) && std::isfinite(viewport.height) && !viewport.Empty();
}

float CameraView::PixelsPerUnit() const {
    // The viewport's height spans twice the size: 2208 pixels at size 5 give 220.8 pixels per
    // unit.
    return Valid() ? viewport.height / (2 * size) : 0;
}

Vec2 CameraView::WorldToScreen(Vec2 world) const {
    const float scale = PixelsPerUnit();
    const Vec2 centre = viewport.Center();
    if (scale <= 0) return centre;
    return {centre.x + (world.x - position.x) * scale, centre.y - (world.y - position.y) * scale};
}

Vec2 CameraView::ScreenToWorld(Vec2 screen) const {
    const Vec2 centre = viewport.Center();
    return position + ScreenDeltaToWorld(screen - centre);
}

Vec2 CameraView::ScreenDeltaToWorld(Vec2 pixels) const {
    const float scale = PixelsPerUnit();
    if (scale <= 0) return {0, 0};
    return {pixels.x / scale, -pixels.y / scale};
}

Rect CameraView::VisibleWorld() const {
    const float scale = PixelsPerUnit();
    if (scale <= 0) return {position.x, position.y, 0, 0};
    // Width follows from the viewport's shape: at 220.8 pixels per unit, 1016 × 2208 gives halves
    // of about 2.3 and 5 units.
    const Vec2 half = viewport.Size() / (2 * scale);
    return Rect::FromMinMax(position - half, position + half);
}

glm::mat3 CameraView::WorldToScreenMatrix() const {
    const float scale = PixelsPerUnit();
    const Vec2 centre = viewport.Center();
    glm::mat3 matrix(1.0f);
    if (scale <= 0) {
        // With both scales at 0 only the translation is left, so each point lands on the centre,
        // as in WorldToScreen.
        matrix[0][0] = matrix[1][1] = 0;
        matrix[2] = glm::vec3(centre, 1);
        return matrix;
    }
    matrix[0][0] = scale;
    matrix[1][1] = -scale;
    matrix[2][0] = centre.x - position.x * scale;
    matrix[2][1] = centre.y + position.y * scale;
    return matrix;
}

}  // namespace px::world
