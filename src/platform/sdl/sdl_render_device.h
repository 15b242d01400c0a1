#pragma once

#include <vector>

#include "engine/render/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace px::sdl {

// The render device over an SDL renderer, which it borrows: one SDL_RenderGeometryRaw a batch.
class SdlRenderDevice final : public render::RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    std::optional<render::TextureId> CreateTexture(int width, int height) override;
    void UpdateTexture(render::TextureId texture, int x, int y, const render::Image& pixels) override;
    void DestroyTexture(render::TextureId texture) override;
    std::optional<render::TextureId> CreateTarget(int width, int height) override;
    bool DrawInto(render::TextureId target, const render::DrawList& list, Color clear) override;
    void Draw(const render::DrawList& list, Color clear) override;
    void Present() override;
    glm::ivec2 PixelSize() const override;
    std::optional<render::Image> ReadPixels() override;

private:
    SDL_Texture* Texture(render::TextureId texture) const;
    render::TextureId Keep(SDL_Texture* texture);
    // Clears whatever the renderer draws on, then draws the list onto it.
    void DrawBatches(const render::DrawList& list, Color clear);

    SDL_Renderer* renderer_;
    // Indexed by id; the white texture is at 0 and freed slots are null.
    std::vector<SDL_Texture*> textures_;
    std::vector<render::TextureId> freeIds_;
    // Those made by CreateTarget, by id; the others are static.
    std::vector<bool> targets_;
    bool drawn_ = false;
    // SDL's software renderer needs clipping done for it (see ClipTriangles).
    bool clipsOnCpu_ = false;
    std::vector<render::Vertex> clippedVertices_;
    std::vector<uint32_t> clippedIndices_;
};

}  // namespace px::sdl
