#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen_texture.h"
#include "engine/scene/component.h"

namespace px::render {
class Graphics;
}

namespace px::ui {

// On the node of a canvas that shades the whole window heavily, so that what lies under it barely shows. Once the
// canvas draws the same two frames running, the UI system draws the frame so far (the world and the canvases
// below) with this canvas over it into a texture of the window's size, and shows that texture with one quad in
// their place; it draws the texture again every `refresh` seconds, so that what lies under the shade goes on
// moving. While the canvas's own drawing changes (a fade, the slide of what it is cut round, a new window size)
// and when the device cannot draw into a texture, the frame is drawn straight, exactly as without it.
class BackdropSnapshot final : public scene::Component {
public:
    struct Settings {
        // What the frame is cleared to before it is drawn.
        Color background = Color::Hex(0x000000);
        double refresh = 0.5;
    };

    explicit BackdropSnapshot(Settings settings) : settings_(settings) {}

    // Where the canvas lies among the canvases: a canvas opened or closed below it, or a move of its own in the
    // order, leaves the snapshot out of date.
    struct Place {
        size_t below = 0;
        int sortingOrder = 0;
        bool operator==(const Place&) const = default;
    };

    // Ends the frame's `list` with the canvas's own drawing, `canvas`: either replaces all of it with the
    // snapshot's quad or appends the drawing. `size` is the window's, in pixels; `now` in seconds.
    void Finish(render::DrawList& list, const render::DrawList& canvas, Place place, render::Graphics* graphics,
                glm::ivec2 size, double now);

    // How many times the frame was drawn into the texture.
    int Bakes() const { return bakes_; }
    // Whether the last frame showed the texture.
    bool ShowedSnapshot() const { return showed_; }

protected:
    void OnDisabled() override;

private:
    // The texture to draw into at `size`; false when the device cannot make one.
    bool Target(render::Graphics& graphics, glm::ivec2 size);

    Settings settings_;
    render::DrawList previous_;
    render::DrawList baked_;
    Place previousPlace_;
    Place bakedPlace_;
    std::unique_ptr<render::OffscreenTexture> texture_;
    glm::ivec2 failedSize_{0, 0};
    double bakedAt_ = 0;
    int bakes_ = 0;
    bool showed_ = false;
};

}  // namespace px::ui
