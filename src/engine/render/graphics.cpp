/*
 * Ties the frame's draw list to the device: Present and Capture submit the same list and record
 * its batch count, while DrawOffscreen submits a separate list to a texture at once and adds its
 * covered area to a running total.
 */
#include "engine/render/graphics.h"

#include "engine/render/draw_list_coverage.h"

namespace px::render {

// Members are built in declaration order, which matters here: the atlas must exist before the
// caches that take it, and both caches before the text layout.
Graphics::Graphics(RenderDevice& device, Rasterizer& rasterizer, SpriteCache::SvgSource art)
    : device_(&device),
      deviceHandle_(std::make_shared<RenderDevice* const>(&device)),
      atlas_(device),
      sprites_(rasterizer, atlas_, std::move(art)),
      glyphs_(rasterizer, atlas_),
      text_(glyphs_, sprites_) {}

void Graphics::Present(Color clear) {
    device_->Draw(list_, clear);
    device_->Present();
    lastDrawCalls_ = list_.Batches().size();
}

std::optional<Image> Graphics::Capture(Color clear) {
    device_->Draw(list_, clear);
    lastDrawCalls_ = list_.Batches().size();
    return device_->ReadPixels();
}

std::unique_ptr<OffscreenTexture> Graphics::CreateOffscreen(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return nullptr;
    const std::optional<TextureId> id = device_->CreateTarget(size.x, size.y);
    if (!id) return nullptr;
    return std::make_unique<OffscreenTexture>(deviceHandle_, *id, size);
}

bool Graphics::DrawOffscreen(const OffscreenTexture& texture, const DrawList& list, Color clear) {
    if (!device_->DrawInto(texture.Id(), list, clear)) return false;
    const glm::ivec2 size = texture.Size();
    // Reached only after a successful draw, so a failed one adds nothing to the total.
    offscreenArea_ += CoveredArea(list, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
    return true;
}

}  // namespace px::render
