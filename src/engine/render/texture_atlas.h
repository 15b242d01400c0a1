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

// Images packed onto a few large textures so that a frame draws from few textures in few draw calls. A page is
// made when the ones before it are full; images larger than a quarter of a page have pages of their own.
class TextureAtlas {
public:
    struct Settings {
        int pageSize = 2048;
        int padding = 2;
        // Past this many pages Add refuses and asks for a clear before the next frame (see ClearIfFull): what a
        // frame draws is rasterised again from then on.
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
    size_t PageCount() const { return pages_.size(); }

private:
    struct Page {
        TextureId texture;
        AtlasPacker packer;
        // Holds images larger than a quarter of a page, and only those.
        bool large = false;
    };

    RenderDevice* device_;
    Settings settings_;
    std::vector<Page> pages_;
    uint64_t generation_ = 0;
    bool refusedOnce_ = false;
    bool full_ = false;
};

}  // namespace px::render
