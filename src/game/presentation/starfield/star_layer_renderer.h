#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/color.h"
#include "engine/world/world_renderer.h"

namespace px::presentation::starfield {

// One depth of stars: a tile of art repeated over the view.
struct StarLayer {
    std::string sprite;
    // The side of one tile, in world units.
    float tileSize = 12;
    // The layer's share of the camera's movement: 1 stays put on the screen, 0 stays put in the world.
    float parallax = 0.8f;
    // World units a second.
    Vec2 drift{0, 0};
    Color tint = Color::White();
};

// Draws a star layer as its stars: the tile's art is mostly transparent, so each star (each circle of the art,
// with the ones that overlap joined) is a small quad of the tile's texture around it, where the tile would have
// shown it. The layer then costs its stars' pixels, not the screen's, and looks as the whole tiles did.
class StarLayerRenderer final : public world::WorldRenderer {
public:
    struct Settings {
        StarLayer layer;
        int sortingLayer = 0;
        int order = 0;
    };

    // Texels of the tile's texture kept around each circle, for its soft edge and the texture's filtering.
    static constexpr float Margin = 3;

    explicit StarLayerRenderer(Settings settings)
        : WorldRenderer(settings.sortingLayer, settings.order), settings_(std::move(settings)) {}

    // Where the layer's tile grid starts: the camera's share plus the drift, wrapped into one tile.
    static Vec2 Origin(Vec2 camera, float parallax, Vec2 drift, double time, float tileSize);
    // The parts of a tile to draw, as fractions of it from its top left: each circle's bounds grown by `margin`
    // (a fraction too), joined where they overlap and cut to the tile.
    static std::vector<Rect> Spots(const std::vector<Rect>& circles, float margin);

    void Draw(const world::WorldDrawContext& context) override;

    // The quads of the last Draw.
    int QuadsDrawn() const { return quadsDrawn_; }

private:
    const std::vector<Rect>& SpotsFor(render::SpriteCache& sprites, float framePixels);

    Settings settings_;
    // The circles of the art as fractions of the tile, read once.
    std::optional<std::vector<Rect>> circles_;
    std::vector<Rect> spots_;
    float spotsFramePixels_ = 0;
    int quadsDrawn_ = 0;
};

}  // namespace px::presentation::starfield
