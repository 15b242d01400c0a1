#pragma once

#include <memory>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen_texture.h"
#include "engine/world/world_renderer.h"

namespace px::world {

// Draws the renderers on the nodes below its own as one picture of the screen. Once they draw the same two frames
// running, it draws them into a texture of the screen's size and from then on shows that texture with one quad,
// for as long as they would draw the same again: a still sky costs its pixels once. While they change from frame
// to frame (a pan, a pinch, a fade) they are drawn into the frame as they would be without it. So are they when
// the pass offers no offscreen drawing (a UI canvas) or the device cannot draw into a texture.
//
// The picture starts from `background`, which it is opaque over: the layer covers whatever is drawn below it on
// the screen. Its renderers leave the world pass and are drawn in their own sorting order.
class BakedLayer final : public WorldRenderer {
public:
    struct Settings {
        Color background = Color::Hex(0x000000);
        int sortingLayer = 0;
        int order = 0;
        // How far a vertex may be from where it was baked, in pixels, before the picture is drawn again.
        float tolerance = 0.05f;
    };

    explicit BakedLayer(Settings settings);

    void Simulate(const app::FrameTime& time) override;
    void Draw(const WorldDrawContext& context) override;

    // How many times the renderers were drawn into the texture.
    int Bakes() const { return bakes_; }
    // Whether the last Draw showed the texture.
    bool ShowedBake() const { return showedBake_; }

private:
    void DrawRenderers(const WorldDrawContext& context);
    bool Bake(render::Graphics& graphics, glm::ivec2 size);

    Settings settings_;
    struct Sorted {
        int layer;
        int order;
        size_t sequence;
        WorldRenderer* renderer;
    };
    std::vector<Sorted> sorted_;
    // This frame's, the last frame's and the baked drawing of the renderers.
    render::DrawList current_;
    render::DrawList previous_;
    render::DrawList baked_;
    std::unique_ptr<render::OffscreenTexture> texture_;
    glm::ivec2 failedSize_{0, 0};
    int bakes_ = 0;
    bool showedBake_ = false;
};

}  // namespace px::world
