/*
 * Works out a canvas's size and its way to window pixels: a screen canvas follows the system's
 * current fit, a world canvas its settings and node. The system may be gone first, so its pointer
 * is used only after the lifetime check, with a default ScreenFit as the fallback.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_system.h"

namespace px::ui {

Canvas::Canvas(const Settings& settings)
    : system_(&settings.system),
      systemLifetime_(settings.system.Lifetime()),
      space_(settings.space),
      sortingOrder_(settings.sortingOrder),
      worldSize_(settings.worldSize),
      worldPivot_(settings.worldPivot) {}

Vec2 Canvas::Size() const {
    if (space_ == Space::World) return worldSize_;
    return SystemAlive() ? system_->Fit().canvasSize : ScreenFit{}.canvasSize;
}

Vec2 Canvas::Pivot() const {
    return space_ == Space::Screen ? Vec2(0, 0) : worldPivot_;
}

glm::mat3 Canvas::PixelMatrix() const {
    if (!SystemAlive()) return ScreenFit{}.CanvasToPixels();
    if (space_ == Space::Screen) return system_->Fit().CanvasToPixels();
    // The product applies right to left, node units to world and then world to pixels. The camera
    // is looked up on each call, so losing it falls back to the system's view.
    if (const world::Camera2D* camera = camera_.Get())
        return camera->View().WorldToScreenMatrix() * GetNode().WorldMatrix();
    return system_->WorldToPixels() * GetNode().WorldMatrix();
}

std::optional<Rect> Canvas::PixelClip() const {
    if (space_ == Space::World) return std::nullopt;
    return SystemAlive() ? system_->Fit().pixels : ScreenFit{}.pixels;
}

void Canvas::OnEnabled() {
    if (SystemAlive()) system_->Register(*this);
}

void Canvas::OnDisabled() {
    if (SystemAlive()) system_->Unregister(*this);
}

}  // namespace px::ui
