#include "engine/render/texture_atlas.h"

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
}

std::optional<AtlasRegion> TextureAtlas::Add(const Image& image) {
    if (image.Empty()) return std::nullopt;
    std::optional<PixelRect> place;
    Page* page = nullptr;
    for (Page& candidate : pages_) {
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
                page = &pages_.emplace_back(Page{*texture, packer});
            } else {
                place.reset();
            }
        }
    }
    if (!place) {
        if (!refusedOnce_) {
            log::Error("The texture atlas has no room for an image of {}x{} pixels ({} pages of {})", image.width,
                       image.height, pages_.size(), settings_.pageSize);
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
