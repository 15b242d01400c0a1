#pragma once

#include "engine/render/render_device.h"

namespace px::bench {

// Takes textures and draw lists and does nothing with them, so that a benchmark times only its own side.
class NullRenderDevice final : public render::RenderDevice {
public:
    explicit NullRenderDevice(glm::ivec2 size = {1016, 2208}) : size_(size) {}

    std::optional<render::TextureId> CreateTexture(int, int) override { return ++lastId_; }
    void UpdateTexture(render::TextureId, int, int, const render::Image&) override {}
    void DestroyTexture(render::TextureId) override {}
    std::optional<render::TextureId> CreateTarget(int, int) override { return ++lastId_; }
    bool DrawInto(render::TextureId, const render::DrawList&, Color) override { return true; }
    void Draw(const render::DrawList&, Color) override {}
    void Present() override {}
    glm::ivec2 PixelSize() const override { return size_; }
    void SetPixelSize(glm::ivec2 size) { size_ = size; }
    std::optional<render::Image> ReadPixels() override { return std::nullopt; }

private:
    glm::ivec2 size_;
    render::TextureId lastId_ = 0;
};

}  // namespace px::bench
