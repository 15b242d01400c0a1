/*
 * Caches what the rasterizer reports about characters: advances, kerning, font metrics and, once a
 * glyph is to be drawn, its image in the atlas. Lookup creates a slot with just the advance, which
 * is enough for measuring; Rasterised goes through the same slot and adds the image. The atlas can
 * be cleared independently of this cache, so Rasterised compares generations before it trusts a
 * stored region. Sizes and outlines are clamped before keys are built from them.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace px::text {

namespace {

constexpr char32_t FirstPrintable = 0x20;
constexpr char32_t PrintableCount = 0x7F - FirstPrintable;

bool IsPrintableAscii(char32_t codepoint) {
    return codepoint >= FirstPrintable && codepoint < FirstPrintable + PrintableCount;
}

}  // namespace

GlyphCache::GlyphCache(render::Rasterizer& rasterizer, render::TextureAtlas& atlas)
    : rasterizer_(&rasterizer), atlas_(&atlas), atlasGeneration_(atlas.Generation()) {}

void GlyphCache::DropIfAtlasCleared() {
    if (atlas_->Generation() == atlasGeneration_) return;
    atlasGeneration_ = atlas_->Generation();
    // Only the image part is reset. The advance and the slot's state don't depend on the atlas, so
    // measuring needs no new rasterizer call.
    const auto drop = [](Slot& slot) {
        slot.glyph.rasterised = false;
        slot.glyph.region = {};
        slot.glyph.size = {};
    };
    for (auto& [key, face] : faces_) {
        for (Slot& slot : face->latin) drop(slot);
        for (auto& [codepoint, slot] : face->others) drop(slot);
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

GlyphCache::Face& GlyphCache::FaceFor(render::FontWeight weight, int pixelSize, int outline) {
    // The fields must not overlap: size takes the low 16 bits, outline the next 8, weight the
    // rest. Callers clamp first, so size 24, outline 2 and a weight of value 1 give 0x01020018.
    // The clamped size also keeps a real key from equalling the initial lastFaceKey_ of
    // UINT32_MAX, whose lastFace_ is null.
    const uint32_t key = (static_cast<uint32_t>(weight) << 24) | (static_cast<uint32_t>(outline) << 16) |
                         static_cast<uint32_t>(pixelSize);
    if (key == lastFaceKey_) return *lastFace_;
    std::unique_ptr<Face>& face = faces_[key];
    if (!face) face = std::make_unique<Face>();
    lastFaceKey_ = key;
    lastFace_ = face.get();
    return *face;
}

Glyph* GlyphCache::Lookup(render::FontWeight weight, int pixelSize, char32_t codepoint, int outline) {
    pixelSize = std::clamp(pixelSize, 1, LargestPixelSize);
    outline = std::clamp(outline, 0, LargestOutline);
    Face& face = FaceFor(weight, pixelSize, outline);
    Slot& slot = codepoint < face.latin.size() ? face.latin[codepoint] : face.others[codepoint];
    // A character the font lacks is remembered as Missing, so the rasterizer is asked about it
    // once.
    if (slot.state == State::Unknown) {
        const std::optional<float> advance = rasterizer_->Advance(weight, pixelSize, codepoint);
        slot.state = advance ? State::Present : State::Missing;
        slot.glyph = Glyph{.advance = advance.value_or(0)};
    }
    return slot.state == State::Present ? &slot.glyph : nullptr;
}

// Doesn't compare atlas generations, so callers should read just the advance from the result.
const Glyph* GlyphCache::Find(render::FontWeight weight, int pixelSize, char32_t codepoint, int outline) {
    return Lookup(weight, pixelSize, codepoint, outline);
}

const Glyph* GlyphCache::Rasterised(render::FontWeight weight, int pixelSize, char32_t codepoint, int outline) {
    DropIfAtlasCleared();
    Glyph* glyph = Lookup(weight, pixelSize, codepoint, outline);
    if (!glyph || glyph->rasterised) return glyph;
    // Set before the attempt, so a glyph without ink, or one the atlas refused, keeps a zero size
    // and isn't tried again until the atlas is cleared.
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
    // Kerning doesn't vary with the outline, so the pairs are kept in the face without one.
    Face& face = FaceFor(weight, pixelSize, 0);
    if (IsPrintableAscii(previous) && IsPrintableAscii(next)) {
        if (face.asciiKerning.empty()) {
            face.asciiKerning.assign(PrintableCount * PrintableCount, std::numeric_limits<float>::quiet_NaN());
        }
        // A 95 by 95 table with one row per previous character: 'A' then 'V' is 33 * 95 + 54 =
        // 3189.
        float& kerning = face.asciiKerning[(previous - FirstPrintable) * PrintableCount + (next - FirstPrintable)];
        if (std::isnan(kerning)) kerning = rasterizer_->Kerning(weight, pixelSize, previous, next);
        return kerning;
    }
    const uint64_t key = (static_cast<uint64_t>(previous) << 32) | next;
    auto found = face.otherKerning.find(key);
    if (found == face.otherKerning.end()) {
        found = face.otherKerning.emplace(key, rasterizer_->Kerning(weight, pixelSize, previous, next)).first;
    }
    return found->second;
}

}  // namespace px::text
