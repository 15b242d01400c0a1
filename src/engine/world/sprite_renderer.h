#pragma once

#include <string>

#include "engine/render/color.h"
#include "engine/world/world_renderer.h"

namespace px::world {

// A sprite stretched over `size` world units about its node (the pivot, in fractions of the size from the lower
// left, sits on the node), turned and scaled with the node. An empty name draws a plain quad of the colour;
// a name the sprites do not know draws nothing.
class SpriteRenderer final : public WorldRenderer {
public:
    struct Settings {
        std::string sprite;
        Vec2 size{1, 1};
        Vec2 pivot{0.5f, 0.5f};
        Color color = Color::White();
        int sortingLayer = 0;
        int order = 0;
        render::BlendMode blend = render::BlendMode::Alpha;
        bool flipX = false;
        bool flipY = false;
        // Art that is clear outside the ellipse filling its rectangle, such as a glow: only a polygon round that
        // ellipse is drawn, four fifths of the rectangle, which a large glow saves in pixels filled.
        bool round = false;
    };

    explicit SpriteRenderer(Settings settings);

    const std::string& Sprite() const { return settings_.sprite; }
    void SetSprite(std::string sprite) { settings_.sprite = std::move(sprite); }
    Vec2 Size() const { return settings_.size; }
    void SetSize(Vec2 size) { settings_.size = size; }
    Color GetColor() const { return settings_.color; }
    void SetColor(Color color) { settings_.color = color; }
    render::BlendMode Blend() const { return settings_.blend; }
    void SetBlend(render::BlendMode blend) { settings_.blend = blend; }
    void SetFlip(bool x, bool y) {
        settings_.flipX = x;
        settings_.flipY = y;
    }

    void Draw(const WorldDrawContext& context) override;

private:
    Settings settings_;
};

}  // namespace px::world
