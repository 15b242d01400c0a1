/*
 * Destroys the texture through its device, provided the weak pointer still locks.
 */
#include "engine/render/offscreen_texture.h"

#include "engine/render/render_device.h"

namespace px::render {

OffscreenTexture::~OffscreenTexture() {
    if (const std::shared_ptr<RenderDevice* const> device = device_.lock()) (*device)->DestroyTexture(id_);
}

}  // namespace px::render
