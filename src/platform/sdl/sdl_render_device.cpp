/*
 * Draws lists of textured triangles through an SDL renderer and hands out textures by number. A
 * TextureId is an index into textures_; Keep assigns it, Texture looks it up, and DestroyTexture
 * empties the slot for reuse. Draw and DrawInto share DrawBatches, the one for the frame and the
 * other for a target texture. The frame can be read back after Draw and before Present, which
 * drawn_ keeps track of.
 */
#include "platform/sdl/sdl_render_device.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <SDL.h>

#include "core/log/log.h"
#include "engine/render/triangle_clipper.h"
#include "platform/sdl/driver_allocations.h"

namespace px::sdl {

namespace {

// DrawBatches passes the vertex colours to SDL as SDL_Color without converting them. This checks
// the size alone; the channels must also stay in the order r, g, b, a.
static_assert(sizeof(Color32) == sizeof(SDL_Color));

SDL_Texture* NewTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_BlendMode ToSdl(render::BlendMode blend) {
    return blend == render::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

// The renderer is borrowed: it is not destroyed here and must outlive the device, whose destructor
// still needs it for the textures.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
    const DriverAllocations driver;
    SDL_Texture* white = NewTexture(renderer_, 1, 1);
    if (white) {
        const uint32_t texel = 0xFFFFFFFF;
        SDL_UpdateTexture(white, nullptr, &texel, 4);
    } else {
        log::Error("The renderer cannot make textures: {}", SDL_GetError());
    }
    // Pushed first, and even when null, so that Keep cannot give this slot to another texture.
    // DrawBatches falls back on it through render::WhiteTexture.
    textures_.push_back(white);
    SDL_RendererInfo info{};
    // With the software renderer, DrawBatches cuts clipped triangles itself instead of leaving
    // that to SDL's clip rectangle.
    clipsOnCpu_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name) == "software";
}

SdlRenderDevice::~SdlRenderDevice() {
    const DriverAllocations driver;
    for (SDL_Texture* texture : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

// Null for a number out of range and for a destroyed texture alike, so callers check the result
// and not the id.
SDL_Texture* SdlRenderDevice::Texture(render::TextureId texture) const {
    return texture < textures_.size() ? textures_[texture] : nullptr;
}

std::optional<render::TextureId> SdlRenderDevice::CreateTexture(int width, int height) {
    const DriverAllocations driver;
    SDL_Texture* texture = NewTexture(renderer_, width, height);
    if (!texture) {
        log::Error("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
        return std::nullopt;
    }
    // Cleared a band at a time: a whole page of zeros at once would raise the peak memory by the page's size.
    constexpr int BandRows = 64;
    // For a page of 1024x1024 this is 64 * 1024 * 4 = 262144 bytes instead of 4194304. The last
    // band is cut to fit: a height of 100 takes bands of 64 and 36 rows.
    const std::vector<uint8_t> clear(static_cast<size_t>(width) * static_cast<size_t>(std::min(height, BandRows)) * 4);
    for (int y = 0; y < height; y += BandRows) {
        const SDL_Rect band{0, y, width, std::min(BandRows, height - y)};
        SDL_UpdateTexture(texture, &band, clear.data(), width * 4);
    }
    return Keep(texture);
}

// Reuses the slot freed last before growing the list. An id held past DestroyTexture may therefore
// come to name a different texture.
render::TextureId SdlRenderDevice::Keep(SDL_Texture* texture) {
    if (!freeIds_.empty()) {
        const render::TextureId id = freeIds_.back();
        freeIds_.pop_back();
        textures_[id] = texture;
        return id;
    }
    textures_.push_back(texture);
    return static_cast<render::TextureId>(textures_.size() - 1);
}

// The new texture is not cleared here, so its content is undefined until DrawInto, which begins
// with a clear.
std::optional<render::TextureId> SdlRenderDevice::CreateTarget(int width, int height) {
    const DriverAllocations driver;
    if (!SDL_RenderTargetSupported(renderer_)) return std::nullopt;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        log::Error("Cannot make a texture of {}x{} to draw into: {}", width, height, SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const render::TextureId id = Keep(texture);
    // Grows only as far as the highest target's id, so it can be shorter than textures_; that is
    // why DrawInto and DestroyTexture check its size before indexing.
    if (targets_.size() <= id) targets_.resize(id + 1, false);
    targets_[id] = true;
    return id;
}

// False, with nothing drawn, for an id that did not come from CreateTarget or has been destroyed.
// It leaves drawn_ alone, as the frame itself has not changed.
bool SdlRenderDevice::DrawInto(render::TextureId target, const render::DrawList& list, Color clear) {
    SDL_Texture* texture = target < targets_.size() && targets_[target] ? Texture(target) : nullptr;
    if (!texture) return false;
    const DriverAllocations driver;
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        log::Error("Cannot draw into a texture: {}", SDL_GetError());
        return false;
    }
    DrawBatches(list, clear);
    // Back to the frame, or the next Draw and ReadPixels would work on this texture.
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

void SdlRenderDevice::UpdateTexture(render::TextureId texture, int x, int y, const render::Image& pixels) {
    SDL_Texture* target = Texture(texture);
    if (!target || pixels.Empty()) return;
    const SDL_Rect area{x, y, pixels.width, pixels.height};
    if (SDL_UpdateTexture(target, &area, pixels.pixels.data(), pixels.width * 4) != 0) {
        log::Error("Cannot update a texture: {}", SDL_GetError());
    }
}

void SdlRenderDevice::DestroyTexture(render::TextureId texture) {
    // The white texture stays for as long as the device does. Destroying an id twice stops here as
    // well; otherwise freeIds_ would hold it twice and Keep would give it to two textures.
    if (texture == render::WhiteTexture || !Texture(texture)) return;
    SDL_DestroyTexture(textures_[texture]);
    textures_[texture] = nullptr;
    // Without this an ordinary texture that later gets this id would pass for a target in
    // DrawInto.
    if (texture < targets_.size()) targets_[texture] = false;
    freeIds_.push_back(texture);
}

void SdlRenderDevice::Draw(const render::DrawList& list, Color clear) {
    const DriverAllocations driver;
    DrawBatches(list, clear);
    drawn_ = true;
}

void SdlRenderDevice::DrawBatches(const render::DrawList& list, Color clear) {
    const Color32 background = clear.ToColor32();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);

    const std::span<const render::Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indices = list.Indices();
    if (!vertices.empty()) {
        const auto* base = reinterpret_cast<const uint8_t*>(vertices.data());
        // The three pointers start at different members of the first vertex and advance by the
        // size of a whole one, so SDL reads the list in place.
        const auto* xy = reinterpret_cast<const float*>(base + offsetof(render::Vertex, position));
        const auto* colors = reinterpret_cast<const SDL_Color*>(base + offsetof(render::Vertex, color));
        const auto* uv = reinterpret_cast<const float*>(base + offsetof(render::Vertex, uv));
        constexpr int Stride = sizeof(render::Vertex);
        for (const render::DrawBatch& batch : list.Batches()) {
            if (batch.indexCount == 0) continue;
            if (batch.clip) {
                const Rect& clip = *batch.clip;
                const int left = static_cast<int>(std::floor(clip.x));
                const int top = static_cast<int>(std::floor(clip.y));
                // Rounds outwards and takes the width from the rounded edges. A clip at x 10.6
                // with width 5.5 ends at 16.1, so it covers 10 to 17, 7 pixels; rounding the width
                // alone would give 6 and lose the last column.
                const SDL_Rect rect{left, top, static_cast<int>(std::ceil(clip.x + clip.width)) - left,
                                    static_cast<int>(std::ceil(clip.y + clip.height)) - top};
                if (rect.w <= 0 || rect.h <= 0) continue;
                SDL_RenderSetClipRect(renderer_, &rect);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            SDL_Texture* texture = Texture(batch.texture);
            // A batch whose texture is gone still draws, in its vertex colours alone.
            if (!texture) texture = textures_[render::WhiteTexture];
            // The mode belongs to the texture and outlasts the call, so it is set for each batch:
            // one texture may serve both blended and additive ones.
            SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
            int status = 0;
            if (batch.clip && clipsOnCpu_) {
                // The triangles are cut to the exact clip instead, so the rounded rectangle set
                // above is lifted. Both buffers are emptied first, or an earlier batch's triangles
                // would be drawn again.
                SDL_RenderSetClipRect(renderer_, nullptr);
                clippedVertices_.clear();
                clippedIndices_.clear();
                render::ClipTriangles(vertices, indices.subspan(batch.firstIndex, batch.indexCount), *batch.clip,
                                      clippedVertices_, clippedIndices_);
                if (clippedIndices_.empty()) continue;
                const auto* clipped = reinterpret_cast<const uint8_t*>(clippedVertices_.data());
                status = SDL_RenderGeometryRaw(
                    renderer_, texture, reinterpret_cast<const float*>(clipped + offsetof(render::Vertex, position)),
                    Stride, reinterpret_cast<const SDL_Color*>(clipped + offsetof(render::Vertex, color)), Stride,
                    reinterpret_cast<const float*>(clipped + offsetof(render::Vertex, uv)), Stride,
                    static_cast<int>(clippedVertices_.size()), clippedIndices_.data(),
                    static_cast<int>(clippedIndices_.size()), sizeof(uint32_t));
            } else {
                // The indices count from the start of the whole list, so all the vertices go along
                // even for a small batch.
                status = SDL_RenderGeometryRaw(renderer_, texture, xy, Stride, colors, Stride, uv, Stride,
                                               static_cast<int>(vertices.size()), indices.data() + batch.firstIndex,
                                               static_cast<int>(batch.indexCount), sizeof(uint32_t));
            }
            // A failed batch is logged and the rest are still drawn.
            if (status != 0) log::Error("Cannot draw a batch: {}", SDL_GetError());
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderDevice::Present() {
    const DriverAllocations driver;
    SDL_RenderPresent(renderer_);
    // SDL does not promise the frame's content after presenting, so ReadPixels gives nothing until
    // the next Draw.
    drawn_ = false;
}

glm::ivec2 SdlRenderDevice::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

std::optional<render::Image> SdlRenderDevice::ReadPixels() {
    if (!drawn_) return std::nullopt;
    const glm::ivec2 size = PixelSize();
    render::Image image(size.x, size.y);
    if (image.Empty()) return std::nullopt;
    int status = 0;
    {
        // Covers the SDL call alone: the image is allocated before it and the log is written after
        // it, so the leak checker still watches both.
        const DriverAllocations driver;
        status = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), size.x * 4);
    }
    if (status != 0) {
        log::Error("Cannot read the frame back: {}", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace px::sdl
