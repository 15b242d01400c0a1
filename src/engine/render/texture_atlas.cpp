/*
 * Places images on textures within a fixed budget of pixels. Add sends an image either to
 * AddLarge, for a texture of its own, or to the first shared page with room; new textures for both
 * come from NewTexture, which counts pixels and notes when the budget is spent. A refusal leaves
 * the regions already handed out intact, since the note is acted on only in ClearIfFull. Clear
 * destroys the textures and moves the generation on.
 */
#include "engine/render/texture_atlas.h"

#include <algorithm>

#include "core/log/log.h"
#include "engine/render/render_device.h"

namespace px::render {

TextureAtlas::TextureAtlas(RenderDevice& device, Settings settings) : device_(&device), settings_(settings) {}

TextureAtlas::~TextureAtlas() {
    for (const Page& page : pages_) device_->DestroyTexture(page.texture);
}

void TextureAtlas::Clear() {
    for (const Page& page : pages_) device_->DestroyTexture(page.texture);
    pages_.clear();
    pixels_ = 0;
    ++generation_;
    refusedOnce_ = false;
    full_ = false;
}

void TextureAtlas::ClearIfFull() {
    if (full_) Clear();
}

std::optional<TextureId> TextureAtlas::NewTexture(int width, int height) {
    // Counted in 64 bits because the product can exceed an int. With the default settings the
    // budget is 8 * 2048 * 2048 = 33,554,432 pixels.
    const int64_t pixels = int64_t{width} * height;
    const int64_t budget = int64_t{settings_.maxPages} * settings_.pageSize * settings_.pageSize;
    if (pixels_ + pixels > budget) {
        // Sizes that a zoom or a long run has asked for fill the budget; what is still drawn comes back after a
        // clear.
        full_ = true;
        return std::nullopt;
    }
    const std::optional<TextureId> texture = device_->CreateTexture(width, height);
    // Counted once the texture exists, so a failure of the device uses up no budget.
    if (texture) pixels_ += pixels;
    return texture;
}

std::optional<AtlasRegion> TextureAtlas::AddLarge(const Image& image) {
    const std::optional<TextureId> texture = NewTexture(image.width, image.height);
    if (!texture) return std::nullopt;
    // The packer merely fills the field: Add skips large pages and never inserts into them.
    pages_.push_back(Page{*texture, AtlasPacker(image.width, image.height, 0), true});
    device_->UpdateTexture(*texture, 0, 0, image);
    return AtlasRegion{*texture, Rect{0, 0, 1, 1}, image.width, image.height};
}

std::optional<AtlasRegion> TextureAtlas::Add(const Image& image) {
    if (image.Empty()) return std::nullopt;
    // Padding counts on both sides, so with the defaults the longest side that passes is 2044.
    if (image.width + 2 * settings_.padding > settings_.pageSize ||
        image.height + 2 * settings_.padding > settings_.pageSize) {
        if (!refusedOnce_) {
            log::Error("An image of {}x{} pixels is larger than a texture atlas page of {}", image.width, image.height,
                       settings_.pageSize);
            refusedOnce_ = true;
        }
        return std::nullopt;
    }
    // By default a side of 512 still shares a page and one of 513 does not.
    if (std::max(image.width, image.height) > settings_.pageSize / 4) return AddLarge(image);

    std::optional<PixelRect> place;
    Page* page = nullptr;
    for (Page& candidate : pages_) {
        if (candidate.large) continue;
        place = candidate.packer.Insert(image.width, image.height);
        if (place) {
            page = &candidate;
            break;
        }
    }
    if (!place) {
        // Large images' textures do not count, so the first shared page is half as high even when
        // they came before it.
        const bool first = std::ranges::none_of(pages_, [](const Page& made) { return !made.large; });
        const int width = settings_.pageSize;
        const int height = first ? settings_.pageSize / 2 : settings_.pageSize;
        AtlasPacker packer(width, height, settings_.padding);
        // Placed before the texture is made, so an image that does not fit creates none. The
        // packer is then stored with this place already taken.
        place = packer.Insert(image.width, image.height);
        if (!place) return std::nullopt;
        const std::optional<TextureId> texture = NewTexture(width, height);
        if (!texture) return std::nullopt;
        page = &pages_.emplace_back(Page{*texture, packer, false});
    }
    device_->UpdateTexture(page->texture, place->x, place->y, image);
    // Divided by the page's own size, as heights differ: y = 256 is 0.25 on the half page and
    // 0.125 on a whole one.
    const auto width = static_cast<float>(page->packer.Width());
    const auto height = static_cast<float>(page->packer.Height());
    return AtlasRegion{page->texture,
                       Rect{static_cast<float>(place->x) / width, static_cast<float>(place->y) / height,
                            static_cast<float>(place->width) / width, static_cast<float>(place->height) / height},
                       place->width, place->height};
}

}  // namespace px::render
