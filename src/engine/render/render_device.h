#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace px::render {

// What a platform draws with. Textures are RGBA8 with straight alpha and sampled linearly.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // A texture of transparent pixels; empty when the device cannot make one.
    virtual std::optional<TextureId> CreateTexture(int width, int height) = 0;
    // Replaces the pixels of the texture whose top left is at (x, y).
    virtual void UpdateTexture(TextureId texture, int x, int y, const Image& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // A texture that DrawInto can draw into, of transparent pixels; empty when the device cannot draw into a
    // texture. DestroyTexture frees it.
    virtual std::optional<TextureId> CreateTarget(int width, int height) = 0;
    // Clears a texture made by CreateTarget to `clear` and draws the list into it as Draw draws the frame, in the
    // texture's pixels; false when it cannot. Whatever the frame holds stays as it was.
    virtual bool DrawInto(TextureId target, const DrawList& list, Color clear) = 0;

    // Clears the frame to `clear`, then draws the list back to front: one draw call a batch.
    virtual void Draw(const DrawList& list, Color clear) = 0;
    // Shows the frame drawn last.
    virtual void Present() = 0;
    // The frame's size in pixels; on a HiDPI screen this is larger than the window's size in points.
    virtual glm::ivec2 PixelSize() const = 0;
    // The pixels of the frame drawn last, for screenshots. Call it between Draw and Present: after a present the
    // frame is gone and this is empty.
    virtual std::optional<Image> ReadPixels() = 0;
};

}  // namespace px::render
