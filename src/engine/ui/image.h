#pragma once

#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_frame.h"
#include "engine/ui/graphic.h"

namespace px::ui {

// A two-colour gradient over an image, multiplied by its colour: top to bottom, or left to right.
struct Gradient {
    Color from = Color::White();
    Color to = Color::White();
    bool horizontal = false;
};

// A rectangle of plain colour or a sprite, tinted by its colour, optionally with a gradient. A sprite is
// rasterised at the size it is shown. A nine-slice sprite (one given a border in the sprite cache) keeps its
// corners at the size they have when the art's larger side is `sliceArtSize` canvas units, and stretches the rest.
class Image : public Graphic {
public:
    struct Settings {
        // A name in the sprite cache; empty for plain colour.
        std::string sprite;
        Color color = Color::White();
        std::optional<Gradient> gradient;
        // Above zero, the sprite is drawn as a nine-slice.
        float sliceArtSize = 0;
        // False leaves a nine-slice's middle undrawn: a shadow's, say, which an opaque face covers.
        bool fillCentre = true;
        // Fits the sprite inside the rectangle, keeping its shape.
        bool preserveAspect = false;
        // Additive for glows.
        render::BlendMode blend = render::BlendMode::Alpha;
        bool raycastTarget = true;
    };

    explicit Image(Settings settings);

    const std::string& Sprite() const { return settings_.sprite; }
    void SetSprite(std::string sprite);
    const std::optional<Gradient>& GetGradient() const { return settings_.gradient; }
    void SetGradient(std::optional<Gradient> gradient) { settings_.gradient = gradient; }

    void Draw(const DrawContext& context) override;

private:
    // The sprite's frame for a size, looked up again when the size changes or the atlas is cleared.
    std::optional<render::SpriteFrame> FrameFor(UiSystem& system, float pixelSize);

    Settings settings_;
    std::optional<render::SpriteFrame> frame_;
    float frameRequest_ = -1;
    uint64_t frameGeneration_ = 0;
};

}  // namespace px::ui
