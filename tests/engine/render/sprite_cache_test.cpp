/*
 * Drives SpriteCache with fake art and a fake rasterizer, counting how often art is read and
 * rasterised. A lookup goes from name to SVG text to an image of a stepped size to a place in the
 * atlas, and the tests pin what is remembered on the way, failures included. The last two check
 * the geometry that AddNineSlice and AddSprite build from a frame.
 */
#include "engine/render/sprite_cache.h"

#include <gtest/gtest.h>

#include "engine/render/fake_render.h"

namespace px::render {
namespace {

class SpriteCacheTest : public ::testing::Test {
protected:
    testing::FakeRenderDevice device;
    testing::FakeRasterizer rasterizer;
    TextureAtlas atlas{device, {.pageSize = 1024}};
    std::vector<std::string> asked;
    // Built from the members above, so it has to be declared after them. The reader notes each
    // name it is asked for, which shows what the cache answers without reading.
    SpriteCache sprites{rasterizer, atlas, [this](std::string_view name) -> std::optional<std::string> {
                            asked.emplace_back(name);
                            if (name == "wide") return R"(<svg width="200" height="100">)";
                            if (name == "broken") return "not an svg";
                            if (name == "panel") return R"(<svg width="100" height="100">)";
                            return std::nullopt;
                        }};
};

TEST_F(SpriteCacheTest, RasterisesEachSizeStepOnceKeepingTheAspect) {
    std::set<int> sizes;
    // The range is one octave, so quarter-octave steps give at most five sizes, both ends
    // included, for 101 requests. One step is a factor of 2^(1/4), about 1.19, which the 1.2 below
    // allows for, with 1 pixel for rounding.
    for (float size = 50; size <= 100; size += 0.5f) {
        const std::optional<SpriteFrame> frame = sprites.Find("wide", size);
        ASSERT_TRUE(frame);
        EXPECT_GE(frame->size.x, size);
        EXPECT_NEAR(frame->size.x, 2 * frame->size.y, 1);
        EXPECT_LT(frame->size.x, size * 1.2f + 1) << "a step is a quarter octave";
        sizes.insert(static_cast<int>(frame->size.x));
    }
    EXPECT_EQ(rasterizer.svgRasterisations, static_cast<int>(sizes.size()));
    EXPECT_LE(sizes.size(), 5u);
    EXPECT_EQ(asked.size(), 1u) << "the art is read once";
    // Out of range sizes are clamped at both ends.
    EXPECT_EQ(SpriteCache::QuantizedSize(1e9f), SpriteCache::QuantizedSize(4000));
    EXPECT_EQ(SpriteCache::QuantizedSize(-3), SpriteCache::QuantizedSize(0));
}

TEST_F(SpriteCacheTest, AScaleChangeRasterisesAgain) {
    sprites.SetScreenScale(1);
    ASSERT_TRUE(sprites.Find("wide", 64));
    // Setting the same scale again must not drop what is cached.
    sprites.SetScreenScale(1);
    ASSERT_TRUE(sprites.Find("wide", 64));
    EXPECT_EQ(rasterizer.svgRasterisations, 1);

    sprites.SetScreenScale(2);
    const std::optional<SpriteFrame> frame = sprites.Find("wide", 64);
    ASSERT_TRUE(frame);
    EXPECT_EQ(rasterizer.svgRasterisations, 2);
    EXPECT_TRUE(device.textures.contains(frame->region.texture)) << "the frame lies on a live page";
}

TEST_F(SpriteCacheTest, NamesTheSpriteDrawnFromAPlaceOfTheAtlasWhileItsFrameLiesThere) {
    sprites.SetScreenScale(1);
    const std::optional<SpriteFrame> wide = sprites.Find("wide", 64);
    const std::optional<SpriteFrame> panel = sprites.Find("panel", 40);
    ASSERT_TRUE(wide && panel);
    // The middle is well inside the frame, so rounding at an edge cannot matter.
    const auto centre = [](const SpriteFrame& frame) {
        return Vec2{frame.region.uv.x + frame.region.uv.width / 2, frame.region.uv.y + frame.region.uv.height / 2};
    };
    EXPECT_EQ(sprites.NameAt(wide->region.texture, centre(*wide)), "wide");
    EXPECT_EQ(sprites.NameAt(panel->region.texture, centre(*panel)), "panel");
    EXPECT_EQ(sprites.NameAt(wide->region.texture + 1000, centre(*wide)), std::nullopt) << "another texture";

    sprites.SetScreenScale(2);
    EXPECT_EQ(sprites.NameAt(wide->region.texture, centre(*wide)), std::nullopt) << "the cleared atlas holds other art";
}

TEST_F(SpriteCacheTest, RefusesBadNamesAndMissingArtWithoutAskingAgain) {
    // The first three names are refused before the reader is called; the other two reach it once
    // each, since missing art and unreadable art are both remembered.
    for (const char* name : {"../secret", "Ship", "", "missing", "broken"}) {
        EXPECT_FALSE(sprites.Find(name, 64)) << name;
        EXPECT_FALSE(sprites.Find(name, 64)) << name;
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"missing", "broken"}));
}

TEST_F(SpriteCacheTest, AFullAtlasIsNotRetriedEveryFrame) {
    // One page of 64 pixels cannot hold a 100 pixel image. The failure is remembered for that size
    // alone, so 40 still gets its try.
    TextureAtlas small(device, {.pageSize = 64, .maxPages = 1});
    SpriteCache cache(rasterizer, small, [](std::string_view) { return R"(<svg width="100" height="100">)"; });
    EXPECT_FALSE(cache.Find("big", 100));
    EXPECT_FALSE(cache.Find("big", 100));
    EXPECT_EQ(rasterizer.svgRasterisations, 1);
    EXPECT_TRUE(cache.Find("big", 40)) << "a size that fits still loads";
}

TEST_F(SpriteCacheTest, NineSliceBorderFollowsTheRasterisedSize) {
    sprites.SetBorder("panel", {10, 20, 10, 20});
    const std::optional<SpriteFrame> frame = sprites.Find("panel", 200);
    ASSERT_TRUE(frame);
    // Borders are given in the art's own units, and the panel art is 100 wide.
    const float scale = frame->size.x / 100;
    EXPECT_EQ(frame->border, (Insets{10 * scale, 20 * scale, 10 * scale, 20 * scale}));

    DrawList list;
    AddNineSlice(list, *frame, {0, 0, 300, 30}, {}, 1);
    ASSERT_EQ(list.Batches().size(), 1u);
    // Too short for two borders of 20 * scale: the top and bottom rows share the height and no middle row is left.
    float bottom = 0;
    for (const Vertex& vertex : list.Vertices()) bottom = std::max(bottom, vertex.position.y);
    EXPECT_EQ(bottom, 30);
    // Three columns by two rows make six quads of six indices.
    EXPECT_EQ(list.Indices().size(), 6u * 6u);
}

TEST_F(SpriteCacheTest, TurnedSpritesKeepTheirSizeAboutTheCentre) {
    const std::optional<SpriteFrame> frame = sprites.Find("wide", 64);
    ASSERT_TRUE(frame);
    DrawList list;
    // The top left corner lies at (-20, -10) from the centre. With y pointing down, a clockwise
    // quarter turn sends (x, y) to (-y, x), giving (10, -20) and so (110, 30). The uv stays with
    // its corner.
    AddSprite(list, *frame, {100, 50}, {40, 20}, std::numbers::pi_v<float> / 2, {});
    const std::span<const Vertex> corners = list.Vertices();
    ASSERT_EQ(corners.size(), 4u);
    // A quarter turn clockwise: the top left corner goes to the top right.
    EXPECT_NEAR(corners[0].position.x, 110, 1e-3);
    EXPECT_NEAR(corners[0].position.y, 30, 1e-3);
    EXPECT_NEAR(corners[2].position.x, 90, 1e-3);
    EXPECT_NEAR(corners[2].position.y, 70, 1e-3);
    EXPECT_EQ(corners[2].uv, frame->region.uv.Max());
}

}  // namespace
}  // namespace px::render
