#pragma once

#include <optional>
#include <string_view>

#include <glm/mat3x3.hpp>

#include "engine/app/frame_time.h"
#include "engine/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/component.h"

namespace px::render {
class Graphics;
}  // namespace px::render

namespace px::world {

// What a renderer needs to draw itself once. The world pass fills it from its camera; a UI canvas may fill it
// with its own matrix to draw the same renderer on the canvas.
struct WorldDrawContext {
    render::DrawList& list;
    // From the world's units to screen pixels (y down).
    glm::mat3 toScreen{1.0f};
    // Screen pixels per world unit.
    float pixelsPerUnit = 1;
    // The world rectangle on screen, for skipping what lies outside; none draws everything.
    std::optional<Rect> visible;
    // Null draws only what needs no sprite.
    render::SpriteCache* sprites = nullptr;
    // Where a renderer may draw ahead of the frame (see BakedLayer); null when everything goes into `list`.
    render::Graphics* offscreen = nullptr;

    // The sprite at a size on the screen (its larger side, in pixels). An empty name is the white texture, for
    // plain shapes; empty when the sprite cannot be had.
    std::optional<render::SpriteFrame> FindSprite(std::string_view name, float pixelSize) const;
};

// Something the world pass draws: sorted by sorting layer, then order, then scene order (roots in order, each
// depth-first). Simulate runs at the Particles stage of every frame while the renderer is enabled.
class WorldRenderer : public scene::Component {
public:
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int Order() const { return order_; }
    void SetOrder(int order) { order_ = order; }
    // A renderer shown on a UI canvas leaves the world pass; the canvas then calls Draw itself.
    bool InWorldPass() const { return inWorldPass_; }
    void SetInWorldPass(bool inWorldPass) { inWorldPass_ = inWorldPass; }

    virtual void Simulate(const app::FrameTime&) {}
    virtual void Draw(const WorldDrawContext& context) = 0;

protected:
    WorldRenderer(int sortingLayer, int order) : sortingLayer_(sortingLayer), order_(order) {}

private:
    int sortingLayer_;
    int order_;
    bool inWorldPass_ = true;
};

}  // namespace px::world
