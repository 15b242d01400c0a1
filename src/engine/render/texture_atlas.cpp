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
    ++generation_;
    refusedOnce_ = false;
    full_ = false;
}

void TextureAtlas::ClearIfFull() {
    if (full_) Clear();
}

std::optional<AtlasRegion> TextureAtlas::Add(const Image& image) {
    if (image.Empty()) return std::nullopt;
    // Large images share pages of their own, so that the small ones, drawn in between them, stay on few pages
    // and a frame switches textures seldom.
    const bool large = std::max(image.width, image.height) > settings_.pageSize / 4;
    std::optional<PixelRect> place;
    Page* page = nullptr;
    for (Page& candidate : pages_) {
        if (candidate.large != large) continue;
        place = candidate.packer.Insert(image.width, image.height);
        if (place) {
            page = &candidate;
            break;
        }
    }
    if (!place && static_cast<int>(pages_.size()) < settings_.maxPages) {
        AtlasPacker packer(settings_.pageSize, settings_.pageSize, settings_.padding);
        place = packer.Insert(image.width, image.height);
        if (place) {
            if (const std::optional<TextureId> texture =
                    device_->CreateTexture(settings_.pageSize, settings_.pageSize)) {
                page = &pages_.emplace_back(Page{*texture, packer, large});
            } else {
                place.reset();
            }
        }
    }
    if (!place) {
        // Sizes that a zoom or a long run has asked for fill the pages; what is still drawn comes back after a clear.
        if (image.width + 2 * settings_.padding <= settings_.pageSize &&
            image.height + 2 * settings_.padding <= settings_.pageSize) {
            full_ = true;
            return std::nullopt;
        }
        if (!refusedOnce_) {
            log::Error("An image of {}x{} pixels is larger than a texture atlas page of {}", image.width, image.height,
                       settings_.pageSize);
            refusedOnce_ = true;
        }
        return std::nullopt;
    }
    device_->UpdateTexture(page->texture, place->x, place->y, image);
    const auto size = static_cast<float>(settings_.pageSize);
    return AtlasRegion{page->texture,
                       Rect{static_cast<float>(place->x) / size, static_cast<float>(place->y) / size,
                            static_cast<float>(place->width) / size, static_cast<float>(place->height) / size},
                       place->width, place->height};
}

}  // namespace px::render
