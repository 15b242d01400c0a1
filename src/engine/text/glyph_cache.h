#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/rasterizer.h"
#include "engine/render/texture_atlas.h"

namespace px::text {

// A character of one face at one pixel size, with or without an outline. Its image is rasterised into the atlas
// the first time it is drawn; laying text out only needs the advance.
struct Glyph {
    float advance = 0;
    // Where the image goes from the pen on the baseline, and its size in pixels; empty for a glyph without ink.
    Vec2 offset;
    Vec2 size;
    render::AtlasRegion region;
    bool rasterised = false;
};

// Glyphs keyed by (face, pixel size, character, outline) over the atlas shared with the sprites. Pointers live as
// long as the cache; once the atlas is cleared a glyph has no region until Rasterised asks for it again.
class GlyphCache {
public:
    GlyphCache(render::Rasterizer& rasterizer, render::TextureAtlas& atlas);

    // Zero metrics when the face has no font.
    const render::FontMetrics& Metrics(render::FontWeight weight, int pixelSize);
    // The glyph's advance; null when the font lacks the character.
    const Glyph* Find(render::FontWeight weight, int pixelSize, char32_t codepoint, int outline = 0);
    // The glyph with its image in the atlas; null when the font lacks the character.
    const Glyph* Rasterised(render::FontWeight weight, int pixelSize, char32_t codepoint, int outline = 0);
    float Kerning(render::FontWeight weight, int pixelSize, char32_t previous, char32_t next);

    // Sizes above this are drawn at it; a page must hold a glyph.
    static constexpr int LargestPixelSize = 512;
    static constexpr int LargestOutline = 31;

private:
    enum class State : uint8_t { Unknown, Missing, Present };
    struct Slot {
        Glyph glyph;
        State state = State::Unknown;
    };
    // One weight at one size with one outline. Latin-1 and ASCII pairs, nearly all of the game's text, are found by
    // index; the rest by hash.
    struct Face {
        std::array<Slot, 256> latin;
        std::unordered_map<char32_t, Slot> others;
        std::vector<float> asciiKerning;  // printable ASCII pairs; NaN until asked
        std::unordered_map<uint64_t, float> otherKerning;
    };

    Face& FaceFor(render::FontWeight weight, int pixelSize, int outline);
    Glyph* Lookup(render::FontWeight weight, int pixelSize, char32_t codepoint, int outline);
    void DropIfAtlasCleared();

    render::Rasterizer* rasterizer_;
    render::TextureAtlas* atlas_;
    uint64_t atlasGeneration_;
    std::unordered_map<uint32_t, std::unique_ptr<Face>> faces_;
    uint32_t lastFaceKey_ = UINT32_MAX;
    Face* lastFace_ = nullptr;
    std::unordered_map<uint32_t, render::FontMetrics> metrics_;
};

}  // namespace px::text
