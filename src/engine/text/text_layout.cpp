/*
 * Turns label markup into positioned quads, choosing a font size that fits the box and breaking
 * lines. Layout parses the markup once, then calls Measure for each size it tries; Measure fills
 * per-item advances, kerning and drawn characters, and the line list. Place turns those arrays
 * into quads, so the last Measure before it must have used the same size. Measuring needs only
 * advances, so glyph images are rasterised just for the size finally chosen. The working arrays
 * belong to the TextLayout and are overwritten by its next layout.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_cache.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/utf8.h"

namespace px::text {

namespace {

// Half a pixel of slack, so that text measured at exactly the box's size fits.
constexpr float FitSlack = 0.5f;
constexpr int TabWidthInSpaces = 4;

bool IsBreakingSpace(const MarkupItem& item) {
    return item.sprite.empty() && (item.codepoint == U' ' || item.codepoint == U'\t');
}
bool IsNewline(const MarkupItem& item) {
    return item.sprite.empty() && item.codepoint == U'\n';
}
bool IsInvisible(const MarkupItem& item) {
    return item.sprite.empty() && (item.codepoint == U'\n' || item.codepoint == U'\r' || item.codepoint == U'\t');
}

Color32 TimesAlpha(Color32 color, float opacity) {
    // The clamp keeps the product within a byte: alpha 200 at opacity 0.5 gives 100, and an
    // opacity above 1 leaves it at 200.
    color.a = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * color.a));
    return color;
}

// The character the font draws for `codepoint`: itself, or U+FFFD, or '?'; zero when it has none of them.
std::pair<char32_t, const Glyph*> Drawable(GlyphCache& glyphs, render::FontWeight weight, int size,
                                           char32_t codepoint) {
    // Tried in order of preference. The character found is returned with its glyph because kerning
    // and rasterising must use what is really drawn, not what was typed.
    for (char32_t candidate : {codepoint, ReplacementCharacter, U'?'}) {
        if (const Glyph* glyph = glyphs.Find(weight, size, candidate)) return {candidate, glyph};
    }
    return {0, nullptr};
}

}  // namespace

void LaidOutText::AppendTo(render::DrawList& list, Vec2 offset, float opacity) const {
    for (const TextQuad& quad : quads) {
        const Rect rect{quad.rect.x + offset.x, quad.rect.y + offset.y, quad.rect.width, quad.rect.height};
        list.AddRect(quad.region.texture, render::BlendMode::Alpha, rect, quad.region.uv,
                     opacity == 1 ? quad.color : TimesAlpha(quad.color, opacity));
    }
}

TextLayout::TextLayout(GlyphCache& glyphs, render::SpriteCache& sprites) : glyphs_(&glyphs), sprites_(&sprites) {}

LaidOutText TextLayout::Layout(std::string_view markup, const TextSettings& settings) {
    LaidOutText out;
    Layout(markup, settings, out);
    return out;
}

void TextLayout::Layout(std::string_view markup, const TextSettings& settings, LaidOutText& out) {
    ParseMarkup(markup, settings.color.ToColor32(), items_, out.plainText);
    constexpr auto Largest = static_cast<float>(GlyphCache::LargestPixelSize);
    // Clamped as floats first: a size from content may be anything, NaN included.
    const auto largest = static_cast<int>(std::lround(settings.size >= 1 ? std::min(settings.size, Largest) : 1.0f));
    int size = largest;
    bool fits = Measure(settings, size);
    // Rounded up so the result never goes below the requested minimum: 11.2 allows 12 and larger.
    // A minimum above the wanted size is cut to it, which turns shrinking off, as does a minimum
    // of zero or less.
    const int smallest = settings.minSize > 0
                             ? std::clamp(static_cast<int>(std::ceil(std::min(settings.minSize, Largest))), 1, largest)
                             : largest;
    if (!fits && smallest < largest) {
        // The largest size that fits, or the smallest allowed.
        int low = smallest;
        // The largest size has already failed, so it is left out. From 40 down to 10, the first
        // probe is (10 + 39) / 2 = 24; if that fits, the search goes on in 25 to 39, otherwise in
        // 10 to 23.
        int high = largest - 1;
        size = smallest;
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (Measure(settings, middle)) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        // The last probe may have been another size, so the chosen one is measured again to leave
        // its lines and advances for Place. It also settles the result when no size fitted.
        fits = Measure(settings, size);
    }
    out.fits = fits;
    Place(settings, size, out);
}

// Measure and Place both take the height from here, so the width reserved for a sprite agrees with
// the one drawn. An ascent of 16 and a descent of 4 give 18.
float TextLayout::SpriteHeight(const render::FontMetrics& metrics) const {
    return std::round((metrics.ascent + metrics.descent) * 0.9f);
}

// Breaking spaces at the end don't count, so they neither widen a line nor shift centred or
// right-aligned text. Kerning of the first item is skipped because its partner is on the line
// before.
float TextLayout::Width(size_t begin, size_t end) const {
    while (end > begin && IsBreakingSpace(items_[end - 1])) --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += advances_[i] + (i > begin ? kerning_[i] : 0);
    return width;
}

// Works in two passes: the first finds each item's advance and kerning at this size, the second
// breaks lines greedily. The line list ends up with at least one entry, even for empty text.
bool TextLayout::Measure(const TextSettings& settings, int pixelSize) {
    const render::FontMetrics& metrics = glyphs_->Metrics(settings.weight, pixelSize);
    advances_.resize(items_.size());
    kerning_.resize(items_.size());
    drawn_.resize(items_.size());
    char32_t previous = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const MarkupItem& item = items_[i];
        kerning_[i] = 0;
        drawn_[i] = 0;
        if (!item.sprite.empty()) {
            const float height = SpriteHeight(metrics);
            const std::optional<render::SpriteFrame> frame = sprites_->Find(item.sprite, height);
            // The frame is scaled to the sprite height with its proportions kept, plus a gap of a
            // tenth of the font size. At height 18 and size 20, a 32 by 16 frame advances 36 + 2 =
            // 38. A sprite that isn't found takes no room.
            advances_[i] = frame && frame->size.y > 0 ? std::round(height * frame->size.x / frame->size.y) +
                                                            std::round(0.1f * static_cast<float>(pixelSize))
                                                      : 0;
            previous = 0;
            continue;
        }
        if (IsInvisible(item)) {
            // A tab is a fixed advance of four spaces, not a jump to a tab stop. Newlines and
            // carriage returns take no width.
            const Glyph* space =
                item.codepoint == U'\t' ? Drawable(*glyphs_, settings.weight, pixelSize, U' ').second : nullptr;
            advances_[i] = space ? space->advance * TabWidthInSpaces : 0;
            previous = 0;
            continue;
        }
        const auto [drawn, glyph] = Drawable(*glyphs_, settings.weight, pixelSize, item.codepoint);
        advances_[i] = glyph ? glyph->advance : 0;
        drawn_[i] = drawn;
        // There is no pair after a sprite, a control character or a character with nothing to
        // draw, since each of them leaves `previous` at zero.
        if (previous && drawn) kerning_[i] = glyphs_->Kerning(settings.weight, pixelSize, previous, drawn);
        previous = drawn;
    }

    const bool wrap = settings.wrap && settings.box.width > 0;
    lines_.clear();
    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;
    float x = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const MarkupItem& item = items_[i];
        if (IsNewline(item)) {
            lines_.push_back({lineStart, i, Width(lineStart, i)});
            lineStart = i + 1;
            lastSpace = SIZE_MAX;
            x = 0;
            continue;
        }
        const float step = advances_[i] + (i > lineStart ? kerning_[i] : 0);
        // Spaces never start a new line themselves; they may hang past the edge. Requiring an item
        // already on the line means each line takes at least one, however narrow the box.
        if (wrap && !IsBreakingSpace(item) && i > lineStart && x + step > settings.box.width + FitSlack) {
            // Breaks at the last space, which belongs to neither line, or in mid-word when the
            // line has none. With advances of 10, no kerning and a box of 35, "ab cd" overflows at
            // 'c' (30 + 10 > 35.5): "ab" is closed at width 20 and the next line starts at 'c'.
            if (lastSpace != SIZE_MAX) {
                lines_.push_back({lineStart, lastSpace, Width(lineStart, lastSpace)});
                lineStart = lastSpace + 1;
            } else {
                lines_.push_back({lineStart, i, Width(lineStart, i)});
                lineStart = i;
            }
            lastSpace = SIZE_MAX;
            // The items since the break have moved to the new line, so its width is summed again
            // with the current item included. Kerning counts only if that item isn't the first
            // there.
            x = Width(lineStart, i) + (i > lineStart ? advances_[i] + kerning_[i] : advances_[i]);
            continue;
        }
        if (IsBreakingSpace(item)) lastSpace = i;
        x += step;
    }
    lines_.push_back({lineStart, items_.size(), Width(lineStart, items_.size())});

    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    // The last line adds its ascent and descent rather than a full line height: three lines of 24
    // with 16 and 4 make 2 * 24 + 20 = 68.
    const float height = metrics.lineHeight * settings.lineSpacing * static_cast<float>(lines_.size() - 1) +
                         metrics.ascent + metrics.descent;
    // A box side of zero or less sets no limit in that direction.
    const bool widthFits = settings.box.width <= 0 || widest <= settings.box.width + FitSlack;
    const bool heightFits = settings.box.height <= 0 || height <= settings.box.height + FitSlack;
    return widthFits && heightFits;
}

void TextLayout::Place(const TextSettings& settings, int pixelSize, LaidOutText& out) {
    out.quads.clear();
    outlines_.clear();
    out.size = static_cast<float>(pixelSize);
    out.lineCount = static_cast<int>(lines_.size());

    const render::FontMetrics& metrics = glyphs_->Metrics(settings.weight, pixelSize);
    const float lineHeight = metrics.lineHeight * settings.lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines_.size() - 1) + metrics.ascent + metrics.descent;
    const Rect& box = settings.box;
    float top = box.y;
    // A block taller than the box gives a negative offset here, so it sticks out equally above and
    // below.
    if (settings.vertical == VerticalAlign::Middle) top = box.y + (box.height - blockHeight) / 2;
    if (settings.vertical == VerticalAlign::Bottom) top = box.y + box.height - blockHeight;

    const int outline = static_cast<int>(std::lround(std::max(settings.outline, 0.0f)));
    const Color32 outlineColor = settings.outlineColor.ToColor32();
    const float spriteHeight = SpriteHeight(metrics);
    // Start at opposite edges of the box so that the first line's minimum and maximum narrow them
    // to the text.
    float left = box.x + box.width;
    float right = box.x;

    for (size_t index = 0; index < lines_.size(); ++index) {
        const Line& line = lines_[index];
        const float baseline = std::round(top + metrics.ascent + lineHeight * static_cast<float>(index));
        float pen = box.x;
        if (settings.horizontal == HorizontalAlign::Center) pen = box.x + (box.width - line.width) / 2;
        if (settings.horizontal == HorizontalAlign::Right) pen = box.x + box.width - line.width;
        pen = std::round(pen);
        left = std::min(left, pen);
        right = std::max(right, pen + line.width);

        for (size_t i = line.begin; i < line.end; ++i) {
            const MarkupItem& item = items_[i];
            if (i > line.begin) pen += kerning_[i];
            if (!item.sprite.empty()) {
                if (const std::optional<render::SpriteFrame> frame = sprites_->Find(item.sprite, spriteHeight)) {
                    const float width = std::round(spriteHeight * frame->size.x / std::max(frame->size.y, 1.0f));
                    // The middle of the span from ascent to descent, with y growing downwards: for
                    // 16 and 4 it lies 6 above the baseline.
                    const float centre = baseline - (metrics.ascent - metrics.descent) / 2;
                    const Rect rect{std::round(pen), std::round(centre - spriteHeight / 2), width, spriteHeight};
                    // White keeps the sprite's own colours; from the markup colour it takes just
                    // the alpha.
                    out.quads.push_back({frame->region, rect, {255, 255, 255, item.color.a}});
                }
                pen += advances_[i];
                continue;
            }
            if (!IsInvisible(item) && !IsBreakingSpace(item)) {
                const char32_t drawn = drawn_[i];
                const Glyph* glyph = drawn ? glyphs_->Rasterised(settings.weight, pixelSize, drawn) : nullptr;
                if (glyph && glyph->size.x > 0) {
                    // The position is rounded for the quad alone while the pen keeps its fraction,
                    // so errors don't add up: advances of 7.4 put glyphs at 0, 7, 15 and 22.
                    const Rect rect{std::round(pen) + glyph->offset.x, baseline + glyph->offset.y, glyph->size.x,
                                    glyph->size.y};
                    out.quads.push_back({glyph->region, rect, item.color});
                }
                if (outline > 0 && drawn) {
                    const Glyph* ring = glyphs_->Rasterised(settings.weight, pixelSize, drawn, outline);
                    if (ring && ring->size.x > 0) {
                        const Rect rect{std::round(pen) + ring->offset.x, baseline + ring->offset.y, ring->size.x,
                                        ring->size.y};
                        outlines_.push_back({ring->region, rect, outlineColor});
                    }
                }
            }
            pen += advances_[i];
        }
    }
    // Outlines go ahead of all the fills and sprites; placed next to its own glyph, a ring could
    // cover part of the neighbour before it.
    if (!outlines_.empty()) out.quads.insert(out.quads.begin(), outlines_.begin(), outlines_.end());
    out.bounds = right >= left ? Rect{left, top, right - left, blockHeight} : Rect{box.x, top, 0, blockHeight};
}

}  // namespace px::text
