#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/draw_list.h"

namespace px::render {

class RenderDevice;

// A texture the device draws into ahead of the frame (Graphics::DrawOffscreen), freed with this object. One that
// outlives its graphics is left to the device, which frees its textures with itself.
class OffscreenTexture {
public:
    OffscreenTexture(std::weak_ptr<RenderDevice* const> device, TextureId id, glm::ivec2 size)
        : device_(std::move(device)), id_(id), size_(size) {}
    ~OffscreenTexture();
    OffscreenTexture(const OffscreenTexture&) = delete;
    OffscreenTexture& operator=(const OffscreenTexture&) = delete;

    TextureId Id() const { return id_; }
    // In pixels.
    glm::ivec2 Size() const { return size_; }

private:
    std::weak_ptr<RenderDevice* const> device_;
    TextureId id_;
    glm::ivec2 size_;
};

}  // namespace px::render
