/*
 * Draws 200 rounds of sprites and rich text labels from one shared TextureAtlas into a single
 * DrawList, then counts the batches: a change of image or text costs none, a change of blend mode
 * or clip does.
 */
#include <gtest/gtest.h>

#include "engine/render/fake_render.h"
#include "engine/render/sprite_cache.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace px::render {
namespace {

// Sprites and text drawn from one atlas share a batch, whatever their order.
TEST(DrawBatching, SpritesAndLabelsFromOneAtlasDrawInFewCalls) {
    testing::FakeRenderDevice device;
    testing::FakeRasterizer rasterizer;
    TextureAtlas atlas(device);
    SpriteCache sprites(rasterizer, atlas, [](std::string_view) { return R"(<svg width="256" height="256">)"; });
    text::GlyphCache glyphs(rasterizer, atlas);
    text::TextLayout layout(glyphs, sprites);

    DrawList list;
    text::LaidOutText label;
    for (int i = 0; i < 200; ++i) {
        const std::optional<SpriteFrame> ship = sprites.Find(i % 2 ? "ship-a" : "ship-b", 96);
        ASSERT_TRUE(ship);
        AddSprite(list, *ship, {float(i), float(i), 96, 96}, {});
        layout.Layout(fmt::format("<color=#FFD45E>{}</color> <sprite name=icon-star>", i * 37),
                      {.size = 34, .box = {0, float(i) * 10, 300, 40}}, label);
        label.AppendTo(list);
    }
    EXPECT_EQ(list.Batches().size(), 1u);

    // The additive glow cannot join the first batch, and the label drawn under a clip cannot join
    // the glow, so the count is 1 + 1 + 1 = 3. The label still holds its last layout, from i =
    // 199.
    AddSprite(list, *sprites.Find("glow", 64), {0, 0, 64, 64}, {}, BlendMode::Additive);
    list.SetClip(Rect{0, 0, 100, 100});
    label.AppendTo(list);
    EXPECT_EQ(list.Batches().size(), 3u);
}

}  // namespace
}  // namespace px::render
