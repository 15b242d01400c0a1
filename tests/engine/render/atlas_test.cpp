/*
 * Checks the packing of rectangles into a page and the atlas that puts images into textures. The
 * packer is tested alone for gaps, limits and waste; the atlas runs on a fake device whose
 * textures can be read back. Once the atlas has refused an image for lack of room, ClearIfFull
 * empties it and changes its generation, which tells holders of regions that these no longer
 * apply. It belongs between frames, as it drops the textures a frame may have drawn from.
 */
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "engine/render/atlas_packer.h"
#include "engine/render/fake_render.h"
#include "engine/render/texture_atlas.h"

namespace px::render {
namespace {

// True if a gap of at least padding lies on any one of the four sides. With padding 2, a rectangle
// at x 2 of width 10 needs its right neighbour at x 14 or beyond.
bool Apart(const PixelRect& a, const PixelRect& b, int padding) {
    return a.x + a.width + padding <= b.x || b.x + b.width + padding <= a.x || a.y + a.height + padding <= b.y ||
           b.y + b.height + padding <= a.y;
}

TEST(AtlasPacker, PlacesRectanglesApartWithinThePageUntilFull) {
    constexpr int Padding = 2;
    AtlasPacker packer(512, 512, Padding);
    // The seed repeats the sizes on one standard library, but another may draw different ones from
    // the distribution, so the loop checks rules and not fixed positions.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(4, 90);
    std::vector<PixelRect> placed;
    int refused = 0;
    // One refusal doesn't mean a full page, since a smaller rectangle may still fit; the loop ends
    // after 20 in total.
    while (refused < 20) {
        const int width = side(random);
        const int height = side(random);
        const std::optional<PixelRect> rect = packer.Insert(width, height);
        if (!rect) {
            ++refused;
            continue;
        }
        EXPECT_EQ(rect->width, width);
        EXPECT_EQ(rect->height, height);
        EXPECT_GE(rect->x, Padding);
        EXPECT_GE(rect->y, Padding);
        EXPECT_LE(rect->x + width, 512 - Padding);
        EXPECT_LE(rect->y + height, 512 - Padding);
        for (const PixelRect& other : placed) ASSERT_TRUE(Apart(*rect, other, Padding));
        placed.push_back(*rect);
    }
    int area = 0;
    // Counts each rectangle with one padding per axis, as its neighbours share the gap.
    for (const PixelRect& rect : placed) area += (rect.width + Padding) * (rect.height + Padding);
    EXPECT_GT(area, 512 * 512 * 6 / 10) << "the packer wastes most of the page";

    // One too wide: 512 less a padding of 2 at both edges leaves 508. After the reset, a square of
    // exactly that size fits at (2, 2).
    EXPECT_FALSE(packer.Insert(509, 1));
    EXPECT_FALSE(packer.Insert(0, 5));
    packer.Reset();
    EXPECT_EQ(packer.Insert(508, 508), (PixelRect{2, 2, 508, 508}));
}

TEST(TextureAtlas, OpensANewPageWhenFullAndRefusesWhatNoPageHolds) {
    testing::FakeRenderDevice device;
    TextureAtlas atlas(device, {.pageSize = 64, .padding = 1, .maxPages = 2});
    Image block(14, 14);
    block.Set(0, 0, {1, 2, 3, 4});

    // The first page is half a page high: eight blocks with their padding.
    std::set<TextureId> firstPage;
    std::optional<AtlasRegion> first;
    // Blocks stand 14 + 1 apart, at x 1, 16, 31 and 46 and at y 1 and 16; a third row would end at
    // 45, past the 32 of this page.
    for (int i = 0; i < 8; ++i) {
        first = atlas.Add(block);
        ASSERT_TRUE(first);
        firstPage.insert(first->texture);
    }
    EXPECT_EQ(firstPage.size(), 1u);
    // The eighth block is the last of the second row, at (46, 16). The uv divides by the real
    // height of the page, 32, not by pageSize.
    EXPECT_EQ(first->uv, (Rect{46 / 64.0f, 16 / 32.0f, 14 / 64.0f, 14 / 32.0f}));
    const std::optional<AtlasRegion> second = atlas.Add(block);
    ASSERT_TRUE(second);
    EXPECT_NE(second->texture, first->texture);
    EXPECT_EQ(device.textures.at(second->texture).height, 64) << "the next page is whole";
    // The block starts after the padding, so its pixel (0, 0) lies at (1, 1).
    EXPECT_EQ(device.textures.at(second->texture).At(1, 1), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(atlas.PageCount(), 2u);

    EXPECT_FALSE(atlas.Add(Image(70, 10))) << "larger than a page";
    uint64_t generation = atlas.Generation();
    atlas.ClearIfFull();
    EXPECT_EQ(atlas.Generation(), generation) << "an image no page holds does not clear what is there";

    // 64 x 32 and 64 x 64 made, of the pixels of two pages: room for one more image of 40 x 40, not two.
    EXPECT_TRUE(atlas.Add(Image(40, 40)));
    EXPECT_FALSE(atlas.Add(Image(40, 40))) << "past the last page";
    // Three textures although maxPages is 2: the limit is a budget of pixels. Of 2 * 4096, the
    // pages take 2048 + 4096, which leaves 2048; the first 40 x 40 image takes 1600, and the 448
    // left can't hold another.
    EXPECT_EQ(atlas.PageCount(), 3u) << "what this frame drew stays until the frame is over";
    atlas.ClearIfFull();
    EXPECT_NE(atlas.Generation(), generation) << "the next frame starts afresh";
    EXPECT_TRUE(device.textures.empty());
    EXPECT_TRUE(atlas.Add(block));

    generation = atlas.Generation();
    atlas.ClearIfFull();
    EXPECT_EQ(atlas.Generation(), generation) << "only once for each time it filled";
}

TEST(TextureAtlas, KeepsSmallImagesOnPagesApartFromLargeOnesWhichHaveTexturesOfTheirSize) {
    testing::FakeRenderDevice device;
    TextureAtlas atlas(device, {.pageSize = 64, .padding = 1});
    // Larger than a quarter of the page is large.
    const Image small(8, 8);
    // Both sides exceed 64 / 4 = 16, while its 600 pixels are less than a quarter of the page's
    // 4096, so size is judged by side and not by area.
    Image large(30, 20);
    large.Set(29, 19, {5, 6, 7, 8});
    std::set<TextureId> smallPages;
    std::set<TextureId> largePages;
    for (int round = 0; round < 4; ++round) {
        smallPages.insert(atlas.Add(small).value().texture);
        const AtlasRegion region = atlas.Add(large).value();
        // A large image fills its texture without padding, hence the whole range; its last pixel
        // at (29, 19) shows that all of it was uploaded.
        EXPECT_EQ(region.uv, (Rect{0, 0, 1, 1}));
        EXPECT_EQ(device.textures.at(region.texture).width, 30);
        EXPECT_EQ(device.textures.at(region.texture).At(29, 19), (Color32{5, 6, 7, 8}));
        largePages.insert(region.texture);
    }
    // The small images keep to one page although a large one came between each two of them.
    EXPECT_EQ(smallPages.size(), 1u);
    EXPECT_EQ(largePages.size(), 4u);
    EXPECT_FALSE(largePages.contains(*smallPages.begin())) << "small images drawn between large ones share no page";
}

}  // namespace
}  // namespace px::render
