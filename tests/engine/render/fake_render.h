/*
 * In-memory fakes of the render device and the rasterizer, which give tests predictable pixels and
 * counters instead of a window and real fonts. Atlases upload into FakeRenderDevice, whose public
 * maps show which textures and targets are alive, while caches ask FakeRasterizer for images whose
 * sizes follow from simple arithmetic. The counters only grow, so a test can tell a cache hit from
 * repeated work.
 */
#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "engine/render/rasterizer.h"
#include "engine/render/render_device.h"

namespace px::render::testing {

// Keeps its textures as images, so a test can look at what was uploaded.
class FakeRenderDevice final : public RenderDevice {
public:
    std::optional<TextureId> CreateTexture(int width, int height) override {
        textures[nextId] = Image(width, height);
        return nextId++;
    }
    void UpdateTexture(TextureId texture, int x, int y, const Image& pixels) override {
        Image& target = textures.at(texture);
        for (int row = 0; row < pixels.height; ++row) {
            for (int column = 0; column < pixels.width; ++column)
                target.Set(x + column, y + row, pixels.At(column, row));
        }
        ++updates;
    }
    // Handles both kinds, since textures and targets draw their ids from the same counter and an
    // id is in at most one map.
    void DestroyTexture(TextureId texture) override {
        textures.erase(texture);
        targets.erase(texture);
    }
    std::optional<TextureId> CreateTarget(int width, int height) override {
        // Lets a test play a device without render targets.
        if (!makesTargets) return std::nullopt;
        targets[nextId] = {width, height};
        return nextId++;
    }
    bool DrawInto(TextureId target, const DrawList& list, Color) override {
        if (!targets.contains(target)) return false;
        ++drawsInto;
        // A copy, so it stays readable after the caller clears or refills its own list.
        lastDrawnInto = list;
        return true;
    }
    void Draw(const DrawList&, Color) override {}
    void Present() override {}
    glm::ivec2 PixelSize() const override { return {1242, 2208}; }
    std::optional<Image> ReadPixels() override { return std::nullopt; }

    std::map<TextureId, Image> textures;
    // The size of each texture made by CreateTarget; none is made unless makesTargets.
    std::map<TextureId, glm::ivec2> targets;
    bool makesTargets = true;
    int drawsInto = 0;
    DrawList lastDrawnInto;
    TextureId nextId = 1;
    int updates = 0;
};

// A monospaced face: every character is half the size wide, ascent 0.8 and descent 0.2 of the size, lines as
// tall as the size. 'X' has no glyph. An SVG is "<svg width=W height=H>" and rasterises to an opaque block.
class FakeRasterizer final : public Rasterizer {
public:
    std::optional<Image> RasterizeSvg(std::string_view svg, glm::ivec2 maxSize) override {
        // Counted before parsing, so a failed attempt shows up as well.
        ++svgRasterisations;
        float width = 0;
        float height = 0;
        // The copy supplies the terminating null that sscanf needs and a string_view does not
        // promise.
        if (std::sscanf(std::string(svg).c_str(), "<svg width=\"%f\" height=\"%f\"", &width, &height) != 2) {
            return std::nullopt;
        }
        // The smaller ratio fits both limits and keeps the aspect: 200 x 100 art within 100 x 100
        // gets scale 0.5 and becomes 100 x 50.
        const float scale = std::min(static_cast<float>(maxSize.x) / width, static_cast<float>(maxSize.y) / height);
        Image image(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) image.Set(x, y, {10, 20, 30, 255});
        }
        return image;
    }
    std::optional<FontMetrics> Metrics(FontWeight, int pixelSize) override {
        const auto size = static_cast<float>(pixelSize);
        return FontMetrics{0.8f * size, 0.2f * size, size};
    }
    std::optional<float> Advance(FontWeight, int pixelSize, char32_t codepoint) override {
        if (codepoint == U'X') return std::nullopt;
        return 0.5f * static_cast<float>(pixelSize);
    }
    std::optional<GlyphImage> RasterizeGlyph(FontWeight, int pixelSize, char32_t codepoint, int outline) override {
        ++glyphRasterisations;
        if (codepoint == U'X') return std::nullopt;
        // A space succeeds with an empty image: it has an advance but nothing to draw, unlike 'X',
        // which fails here and in Advance.
        if (codepoint == U' ') return GlyphImage{};
        // At size 34 with outline 2 this gives 17 + 4 = 21 by 23 + 4 = 27 pixels, placed at (-2,
        // -25.8). The floor of 1 keeps tiny sizes from making an empty image.
        const int width = std::max(1, pixelSize / 2) + 2 * outline;
        const int height = std::max(1, pixelSize * 7 / 10) + 2 * outline;
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.Set(x, y, {255, 255, 255, 255});
        }
        return GlyphImage{image, {static_cast<float>(-outline), -0.7f * static_cast<float>(pixelSize) - outline}};
    }
    float Kerning(FontWeight, int, char32_t previous, char32_t next) override {
        return previous == U'A' && next == U'V' ? -2.0f : 0.0f;
    }

    int svgRasterisations = 0;
    int glyphRasterisations = 0;
};

}  // namespace px::render::testing
