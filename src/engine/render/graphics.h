#pragma once

#include <memory>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen_texture.h"
#include "engine/render/rasterizer.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/texture_atlas.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace px::render {

// What a frame is drawn with: one atlas shared by sprites and glyphs (so a frame costs a few draw calls), the
// sprite cache, text layout and the frame's draw list. The world and the UI append to the list in the Draw stage;
// the frame is begun before them and presented after them.
class Graphics {
public:
    Graphics(RenderDevice& device, Rasterizer& rasterizer, SpriteCache::SvgSource art);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    RenderDevice& Device() { return *device_; }
    TextureAtlas& Atlas() { return atlas_; }
    SpriteCache& Sprites() { return sprites_; }
    text::TextLayout& Text() { return text_; }
    DrawList& List() { return list_; }

    void BeginFrame() {
        list_.Clear();
        atlas_.ClearIfFull();
        offscreenArea_ = 0;
    }
    // Draws the list over the clear colour and shows it.
    void Present(Color clear);
    // Draws the list over the clear colour and reads it back, without showing it; empty when the device cannot.
    std::optional<Image> Capture(Color clear);
    // The draw calls of the last frame drawn.
    size_t LastDrawCalls() const { return lastDrawCalls_; }

    // A texture of `size` pixels for DrawOffscreen; null when the device cannot draw into textures.
    std::unique_ptr<OffscreenTexture> CreateOffscreen(glm::ivec2 size);
    // Draws the list into the texture now, over `clear`, so that the frame can show it with one quad; false when
    // the device could not.
    bool DrawOffscreen(const OffscreenTexture& texture, const DrawList& list, Color clear);
    // The pixels drawn offscreen since the frame began (CoveredArea of each list in its texture).
    double OffscreenArea() const { return offscreenArea_; }

private:
    RenderDevice* device_;
    // Offscreen textures see the device through it: once it is gone they leave their texture to the device.
    std::shared_ptr<RenderDevice* const> deviceHandle_;
    TextureAtlas atlas_;
    SpriteCache sprites_;
    text::GlyphCache glyphs_;
    text::TextLayout text_;
    DrawList list_;
    size_t lastDrawCalls_ = 0;
    double offscreenArea_ = 0;
};

}  // namespace px::render
