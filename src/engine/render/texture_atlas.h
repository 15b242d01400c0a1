#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/atlas_packer.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace px::render {

class RenderDevice;

// A place on an atlas page: the page's texture and the uv rectangle of the image's pixels.
struct AtlasRegion {
    TextureId texture = WhiteTexture;
    Rect uv;
    int width = 0;
    int height = 0;
};

// Images packed onto a few textures so that a frame draws from few textures in few draw calls. Small images share
// pages, each made when the ones before it are full: the first is half a page high, which holds every small
// sprite and glyph of a phone-sized window, the later ones are whole. An image larger than a quarter of a page has a
// texture of its own, of its own size: the few large images (the backdrops) would leave most of a shared page empty,
// and each of them is a draw call of its own anyway.
class TextureAtlas {
public:
    struct Settings {
        int pageSize = 2048;
        int padding = 2;
        // Past the pixels of this many whole pages Add refuses and asks for a clear before the next frame (see
        // ClearIfFull): what a frame draws is rasterised again from then on.
        int maxPages = 8;
    };

    explicit TextureAtlas(RenderDevice& device) : TextureAtlas(device, Settings{}) {}
    TextureAtlas(RenderDevice& device, Settings settings);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies the image onto a page. Empty if it is larger than a page (an error, logged once), or every page is
    // full (then the atlas wants a clear).
    std::optional<AtlasRegion> Add(const Image& image);
    // Clears the atlas if an Add found every page full. Call it between frames.
    void ClearIfFull();

    // Forgets every region and frees the pages, e.g. when the screen's scale changed. Call it between frames:
    // regions already in a draw list no longer draw.
    void Clear();
    // Changes on every Clear, so that caches of regions know theirs are gone.
    uint64_t Generation() const { return generation_; }
    // Shared pages and large images' own textures.
    size_t PageCount() const { return pages_.size(); }

private:
    struct Page {
        TextureId texture;
        AtlasPacker packer;
        // The one image larger than a quarter of a page: nothing else goes on it.
        bool large = false;
    };

    std::optional<AtlasRegion> AddLarge(const Image& image);
    // Makes a texture while the budget lasts; otherwise asks for a clear.
    std::optional<TextureId> NewTexture(int width, int height);

    RenderDevice* device_;
    Settings settings_;
    std::vector<Page> pages_;
    int64_t pixels_ = 0;
    uint64_t generation_ = 0;
    bool refusedOnce_ = false;
    bool full_ = false;
};

}  // namespace px::render
