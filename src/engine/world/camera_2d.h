#pragma once

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/world/camera_view.h"

namespace px::world {

// An orthographic camera: it looks at its node's world position (the node's rotation and scale are not used) and
// shows `size` world units above and below that point. The World draws the scenes through the first enabled one
// and tells it the screen's size every frame.
class Camera2D final : public scene::Component {
public:
    struct Settings {
        // Half the visible height, in world units.
        float size = 5;
        // The part of the screen it draws on, as fractions of the screen from the top left.
        Rect viewport{0, 0, 1, 1};
        Color background = Color::Hex(0x000000);
    };

    explicit Camera2D(Settings settings);

    float Size() const { return size_; }
    // Ignores a size that is not positive and finite, so that a degenerate zoom step cannot break the view.
    void SetSize(float size);
    Vec2 Position() const;
    // Ignores a point that is not finite.
    void SetPosition(Vec2 position);
    const Rect& Viewport() const { return viewport_; }
    void SetViewport(const Rect& fractions) { viewport_ = fractions; }
    Color Background() const { return background_; }

    // In pixels; 1016 × 2208 until the World sets it.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

    CameraView View() const;
    Vec2 WorldToScreen(Vec2 world) const { return View().WorldToScreen(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().ScreenToWorld(screen); }

private:
    float size_;
    Rect viewport_;
    Color background_;
    Vec2 screenSize_{1016, 2208};
};

}  // namespace px::world
