#include "engine/render/graphics.h"

namespace px::render {

Graphics::Graphics(RenderDevice& device, Rasterizer& rasterizer, SpriteCache::SvgSource art)
    : device_(&device),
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

}  // namespace px::render
