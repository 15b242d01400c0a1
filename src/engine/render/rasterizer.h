#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/math/rect.h"
#include "engine/render/image.h"

namespace px::render {

// The weights of the game's one type family.
enum class FontWeight : uint8_t { Medium, SemiBold, ExtraBold, Black };
inline constexpr int FontWeightCount = 4;

// In pixels at one size; descent is positive below the baseline.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

// A glyph as white pixels whose alpha is its coverage; `offset` goes from the pen on the baseline to the image's
// top left. A glyph with no ink (a space) has an empty image.
struct GlyphImage {
    Image image;
    Vec2 offset;
};

// Turns vector art and type into pixels. Sizes are in pixels of the screen, so the result is crisp.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    // The SVG at the largest size within `maxSize` that keeps its aspect ratio; empty if it does not parse.
    virtual std::optional<Image> RasterizeSvg(std::string_view svg, glm::ivec2 maxSize) = 0;

    // Empty when the weight has no font.
    virtual std::optional<FontMetrics> Metrics(FontWeight weight, int pixelSize) = 0;
    // How far the pen moves past the character; empty when the font lacks it.
    virtual std::optional<float> Advance(FontWeight weight, int pixelSize, char32_t codepoint) = 0;
    // The character's pixels, grown by an outline of `outline` pixels when above zero (the outline glyph is drawn
    // under the plain one). Empty when the font lacks it.
    virtual std::optional<GlyphImage> RasterizeGlyph(FontWeight weight, int pixelSize, char32_t codepoint,
                                                     int outline) = 0;
    // The change to the pen between two characters; zero when the font or the library has no kerning.
    virtual float Kerning(FontWeight weight, int pixelSize, char32_t previous, char32_t next) = 0;
};

}  // namespace px::render
