#pragma once

#include "engine/render/render_device.h"

namespace px::render {

// Takes textures and draw lists and does nothing with them: for a benchmark that times only its own side, and a
// test that plays the whole game without looking at it.
class NullRenderDevice final : public RenderDevice {
public:
    explicit NullRenderDevice(glm::ivec2 size = {1016, 2208}) : size_(size) {}

    std::optional<TextureId> CreateTexture(int, int) override { return ++lastId_; }
    void UpdateTexture(TextureId, int, int, const Image&) override {}
    void DestroyTexture(TextureId) override {}
    std::optional<TextureId> CreateTarget(int, int) override { return ++lastId_; }
    bool DrawInto(TextureId, const DrawList&, Color) override { return true; }
    void Draw(const DrawList&, Color) override {}
    void Present() override {}
    glm::ivec2 PixelSize() const override { return size_; }
    void SetPixelSize(glm::ivec2 size) { size_ = size; }
    std::optional<Image> ReadPixels() override { return std::nullopt; }

private:
    glm::ivec2 size_;
    TextureId lastId_ = 0;
};

}  // namespace px::render
