#include "engine/text/glyph_cache.h"

#include <algorithm>

namespace px::text {

namespace {

// 2 bits of face, 10 of size, 5 of outline and 21 of character: 38 bits.
uint64_t GlyphKey(render::FontWeight weight, int pixelSize, char32_t codepoint, int outline) {
    return (static_cast<uint64_t>(weight) << 36) | (static_cast<uint64_t>(pixelSize) << 26) |
           (static_cast<uint64_t>(outline) << 21) | (codepoint & 0x1FFFFF);
}

uint64_t PairKey(render::FontWeight weight, int pixelSize, char32_t previous, char32_t next) {
    return (static_cast<uint64_t>(weight) << 62) | (static_cast<uint64_t>(pixelSize) << 52) |
           (static_cast<uint64_t>(previous & 0x1FFFFF) << 21) | (next & 0x1FFFFF);
}

}  // namespace

GlyphCache::GlyphCache(render::Rasterizer& rasterizer, render::TextureAtlas& atlas)
    : rasterizer_(&rasterizer), atlas_(&atlas), atlasGeneration_(atlas.Generation()) {}

void GlyphCache::DropIfAtlasCleared() {
    if (atlas_->Generation() == atlasGeneration_) return;
    atlasGeneration_ = atlas_->Generation();
    for (auto& [key, glyph] : glyphs_) {
        if (glyph) {
            glyph->rasterised = false;
            glyph->region = {};
        }
    }
}

const render::FontMetrics& GlyphCache::Metrics(render::FontWeight weight, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, LargestPixelSize);
    const uint32_t key = (static_cast<uint32_t>(weight) << 16) | static_cast<uint32_t>(pixelSize);
    auto found = metrics_.find(key);
    if (found == metrics_.end()) {
        found = metrics_.emplace(key, rasterizer_->Metrics(weight, pixelSize).value_or(render::FontMetrics{})).first;
    }
    return found->second;
}

Glyph* GlyphCache::Lookup(render::FontWeight weight, int pixelSize, char32_t codepoint, int outline) {
    pixelSize = std::clamp(pixelSize, 1, LargestPixelSize);
    outline = std::clamp(outline, 0, LargestOutline);
    const uint64_t key = GlyphKey(weight, pixelSize, codepoint, outline);
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        std::optional<Glyph> glyph;
        if (const std::optional<float> advance = rasterizer_->Advance(weight, pixelSize, codepoint)) {
            glyph = Glyph{.advance = *advance};
        }
        found = glyphs_.emplace(key, glyph).first;
    }
    return found->second ? &*found->second : nullptr;
}

const Glyph* GlyphCache::Find(render::FontWeight weight, int pixelSize, char32_t codepoint, int outline) {
    return Lookup(weight, pixelSize, codepoint, outline);
}

const Glyph* GlyphCache::Rasterised(render::FontWeight weight, int pixelSize, char32_t codepoint, int outline) {
    DropIfAtlasCleared();
    Glyph* glyph = Lookup(weight, pixelSize, codepoint, outline);
    if (!glyph || glyph->rasterised) return glyph;
    glyph->rasterised = true;
    const std::optional<render::GlyphImage> image = rasterizer_->RasterizeGlyph(
        weight, std::clamp(pixelSize, 1, LargestPixelSize), codepoint, std::clamp(outline, 0, LargestOutline));
    if (!image || image->image.Empty()) return glyph;
    if (const std::optional<render::AtlasRegion> region = atlas_->Add(image->image)) {
        glyph->region = *region;
        glyph->offset = image->offset;
        glyph->size = {static_cast<float>(image->image.width), static_cast<float>(image->image.height)};
    }
    return glyph;
}

float GlyphCache::Kerning(render::FontWeight weight, int pixelSize, char32_t previous, char32_t next) {
    pixelSize = std::clamp(pixelSize, 1, LargestPixelSize);
    const uint64_t key = PairKey(weight, pixelSize, previous, next);
    auto found = kerning_.find(key);
    if (found == kerning_.end()) {
        found = kerning_.emplace(key, rasterizer_->Kerning(weight, pixelSize, previous, next)).first;
    }
    return found->second;
}

}  // namespace px::text
