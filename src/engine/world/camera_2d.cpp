/*
 * Holds the camera's settings and builds a fresh CameraView on each call, so a moved node, new
 * size or resized screen counts in the next conversion.
 */
#include "engine/world/camera_2d.h"

#include <cmath>

#include "engine/scene/node.h"

namespace px::world {

// The 5 is what remains when SetSize turns down the size in the settings.
Camera2D::Camera2D(Settings settings) : size_(5), viewport_(settings.viewport), background_(settings.background) {
    SetSize(settings.size);
}

void Camera2D::SetSize(float size) {
    if (std::isfinite(size) && size > 0) size_ = size;
}

Vec2 Camera2D::Position() const {
    return GetNode().WorldPosition();
}

void Camera2D::SetPosition(Vec2 position) {
    if (std::isfinite(position.x) && std::isfinite(position.y)) GetNode().SetWorldPosition(position);
}

CameraView Camera2D::View() const {
    const Rect pixels{viewport_.x * screenSize_.x, viewport_.y * screenSize_.y, viewport_.width * screenSize_.x,
                      viewport_.height * screenSize_.y};
    return {Position(), size_, pixels};
}

}  // namespace px::world
