/*
 * Turns a sprite name and a wanted size into a frame in the atlas. The name leads to an entry with
 * its SVG, the size is rounded to a step, and a frame missing at that step is rasterised and
 * packed. Frames hold only for the atlas generation they were made in, so Find compares
 * generations before it uses any. Failure is remembered in the entry, which keeps a bad name from
 * being loaded and logged again.
 */
#include "engine/render/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/log/log.h"
#include "engine/render/rasterizer.h"
#include "engine/render/svg_reading.h"

namespace px::render {

namespace {

constexpr int SmallestSpriteSize = 8;
// Art drawn larger is scaled up from this: the soft backdrops lose nothing, and a whole screen of large art still
// fits the atlas at once. Just under 1024, so that two such images fit side by side on a 2048 page with its
// padding: at 1024 each would take a page's whole width.
constexpr int LargestSpriteSize = 1020;

}  // namespace

SpriteCache::SpriteCache(Rasterizer& rasterizer, TextureAtlas& atlas, SvgSource source)
    : rasterizer_(&rasterizer), atlas_(&atlas), source_(std::move(source)), atlasGeneration_(atlas.Generation()) {}

// Rounds up to 8 * 2^(n/4) and then to a whole pixel. For 20, 4 * log2(2.5) is 5.29, so n is 6,
// and 8 * 2^1.5 = 22.6 becomes 23.
int SpriteCache::QuantizedSize(float pixelSize) {
    // Written as a negation so that NaN takes this branch too.
    if (!(pixelSize > SmallestSpriteSize)) return SmallestSpriteSize;
    // The small subtraction keeps a size that sits on a step, such as 16, from being pushed to the
    // next one by rounding error.
    const double steps = std::ceil(4.0 * std::log2(pixelSize / SmallestSpriteSize) - 1e-6);
    const double size = std::ceil(SmallestSpriteSize * std::exp2(steps / 4.0) - 1e-6);
    return static_cast<int>(std::min<double>(size, LargestSpriteSize));
}

bool SpriteCache::IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<std::string_view> SpriteCache::NameAt(TextureId texture, Vec2 uv) const {
    // Frames from before the atlas was cleared lie where other images are now.
    if (atlas_->Generation() != atlasGeneration_) return std::nullopt;
    for (const auto& [name, entry] : entries_) {
        for (const auto& [size, frame] : entry.frames) {
            if (!frame || frame->region.texture != texture) continue;
            const Rect& area = frame->region.uv;
            if (uv.x >= area.x && uv.y >= area.y && uv.x <= area.x + area.width && uv.y <= area.y + area.height)
                return name;
        }
    }
    return std::nullopt;
}

// Zero means that no scale was set yet, so the first call only records it. A later change clears
// the atlas, and the frames held here go at the next Find, which sees the new generation.
void SpriteCache::SetScreenScale(float scale) {
    if (scale == screenScale_) return;
    const bool first = screenScale_ == 0;
    screenScale_ = scale;
    if (!first) atlas_->Clear();
}

// Each frame carries its border in pixels from the moment it is made, so the frames are dropped
// for Find to build anew. Their old pixels keep their place in the atlas until it is cleared.
void SpriteCache::SetBorder(std::string_view name, Insets svgUnits) {
    Entry& entry = EntryFor(name);
    entry.border = svgUnits;
    entry.frames.clear();
}

void SpriteCache::DropFramesIfAtlasCleared() {
    if (atlas_->Generation() == atlasGeneration_) return;
    atlasGeneration_ = atlas_->Generation();
    for (auto& [name, entry] : entries_) entry.frames.clear();
}

SpriteCache::Entry& SpriteCache::EntryFor(std::string_view name) {
    if (auto found = entries_.find(name); found != entries_.end()) return found->second;
    Entry& entry = entries_.emplace(std::string(name), Entry{}).first->second;
    // Checked before source_ is called, so a name with a slash or a dot does not reach it.
    if (!IsValidName(name)) {
        log::Error("\"{}\" is not a sprite name: use lower-case letters, digits and hyphens", name);
        entry.failed = true;
        return entry;
    }
    entry.svg = source_(name);
    if (!entry.svg) {
        log::Error("The sprite \"{}\" has no art", name);
        entry.failed = true;
        return entry;
    }
    entry.svgSize = SvgSize(*entry.svg);
    return entry;
}

const std::string* SpriteCache::Svg(std::string_view name) {
    const Entry& entry = EntryFor(name);
    return entry.svg ? &*entry.svg : nullptr;
}

std::optional<SpriteFrame> SpriteCache::Find(std::string_view name, float pixelSize) {
    // Has to come before the search below: after a clear the stored regions name destroyed
    // textures.
    DropFramesIfAtlasCleared();
    Entry& entry = EntryFor(name);
    if (entry.failed) return std::nullopt;
    const int size = QuantizedSize(pixelSize);
    for (const auto& [frameSize, frame] : entry.frames) {
        if (frameSize == size) return frame;
    }
    // An entry that has not failed has its SVG, which EntryFor makes sure of.
    const std::optional<Image> image = rasterizer_->RasterizeSvg(*entry.svg, {size, size});
    if (!image || image->Empty()) {
        log::Error("The art of the sprite \"{}\" does not load", name);
        entry.failed = true;
        return std::nullopt;
    }
    const std::optional<AtlasRegion> region = atlas_->Add(*image);
    if (!region) {
        // Until the atlas is cleared for the next frame, the nearest size already there stands in.
        std::optional<SpriteFrame> nearest;
        int distance = 0;
        for (const auto& [frameSize, frame] : entry.frames) {
            if (frame && (!nearest || std::abs(frameSize - size) < distance)) {
                nearest = frame;
                distance = std::abs(frameSize - size);
            }
        }
        entry.frames.emplace_back(size, nearest);
        return nearest;
    }
    SpriteFrame frame{*region, {static_cast<float>(image->width), static_cast<float>(image->height)}, {}};
    // Converts the border from SVG units to pixels: 10 units in art 64 wide become 20 pixels in an
    // image 128 wide. Without a known size there is no ratio, and the border stays zero.
    if (entry.svgSize.x > 0 && entry.svgSize.y > 0) {
        const float scaleX = frame.size.x / entry.svgSize.x;
        const float scaleY = frame.size.y / entry.svgSize.y;
        frame.border = {entry.border.left * scaleX, entry.border.top * scaleY, entry.border.right * scaleX,
                        entry.border.bottom * scaleY};
    }
    entry.frames.emplace_back(size, frame);
    return frame;
}

}  // namespace px::render
