#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/rasterizer.h"
#include "engine/render/texture_atlas.h"
#include "engine/text/markup.h"

namespace px::render {
class SpriteCache;
}

namespace px::text {

class GlyphCache;

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

// How a label sets its text. Everything is in screen pixels, y down, so glyphs are rasterised at the size they
// are shown.
struct TextSettings {
    render::FontWeight weight = render::FontWeight::Medium;
    float size = 38;
    // A width or height of zero leaves that direction unbounded.
    Rect box;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    // Breaks lines at spaces to stay within the box's width; a word wider than the box breaks between characters.
    bool wrap = true;
    // Above zero, text that does not fit the box shrinks, a pixel at a time, down to this size (then overflows).
    float minSize = 0;
    // Times the font's line height.
    float lineSpacing = 1;
    Color color = Color::White();
    // Above zero, every glyph gets an outline this many pixels wide, drawn under it (text over the world).
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
};

// A glyph or an inline sprite, ready to draw.
struct TextQuad {
    render::AtlasRegion region;
    Rect rect;
    Color32 color;
};

// The result of a layout, kept by the label between changes; laying out again reuses its capacity. Lay out again
// after the atlas is cleared (a change of screen scale): the quads point into it.
struct LaidOutText {
    // Back to front: outlines first.
    std::vector<TextQuad> quads;
    // The text without markup or sprites.
    std::string plainText;
    // The size the text was set at, after shrinking.
    float size = 0;
    // The lines' boxes together.
    Rect bounds;
    int lineCount = 0;
    // False when the text overflows its box even at its smallest size.
    bool fits = true;

    // Adds the quads, moved by `offset` and with their alpha times `opacity`.
    void AppendTo(render::DrawList& list, Vec2 offset = {}, float opacity = 1) const;
};

// Sets labels: markup (see ParseMarkup), wrapping, shrinking to fit, alignment, inline sprites.
class TextLayout {
public:
    TextLayout(GlyphCache& glyphs, render::SpriteCache& sprites);

    void Layout(std::string_view markup, const TextSettings& settings, LaidOutText& out);
    LaidOutText Layout(std::string_view markup, const TextSettings& settings);

private:
    struct Line {
        size_t begin;
        size_t end;
        float width;
    };

    // Measures the items at a size and breaks them into lines; returns whether they fit the box.
    bool Measure(const TextSettings& settings, int pixelSize);
    float Width(size_t begin, size_t end) const;
    void Place(const TextSettings& settings, int pixelSize, LaidOutText& out);
    float SpriteHeight(const render::FontMetrics& metrics) const;

    GlyphCache* glyphs_;
    render::SpriteCache* sprites_;
    std::vector<MarkupItem> items_;
    std::vector<float> advances_;
    std::vector<float> kerning_;   // before each item, dropped at the start of a line
    std::vector<char32_t> drawn_;  // the character the font draws for each item, or zero
    std::vector<Line> lines_;
    std::vector<TextQuad> outlines_;
};

}  // namespace px::text
