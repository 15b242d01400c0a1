/*
 * Checks when a layer of sprites is drawn into a texture of its own and when straight into the
 * frame. A bake needs a frame that looks like the one before it, so the tests count frames with
 * care: a change goes into the frame directly, and the next still frame bakes. They tell the two
 * ways apart by bake count, by vertex count at four a quad, and by the texture of each quad.
 */
#include "engine/world/baked_layer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world/sprite_renderer.h"
#include "engine/world/world_fixture.h"

namespace px::testing {
namespace {

using world::BakedLayer;
using world::SpriteRenderer;

// Distinct steps of an 8-bit red, so each quad can be traced to its sprite by colour alone.
Color Shade(int value) {
    return {static_cast<float>(value) / 255.0f, 0, 0, 1};
}

// A sky of two sprites in a baked layer, and a ship drawn above it in the world pass.
class BakedLayerTest : public ::testing::Test, public WorldFixture {
protected:
    scene::Node& sky = Kept().CreateRoot("Sky");
    BakedLayer& layer = sky.Add<BakedLayer>({.order = -1});
    // Added first but with the higher order, so that drawing by order and drawing by age give
    // different results. These orders count within the layer; its own -1 puts both sprites under
    // the ship.
    SpriteRenderer& far = sky.AddChild("Far").Add<SpriteRenderer>({.size = {4, 4}, .color = Shade(1), .order = 2});
    SpriteRenderer& near = sky.AddChild("Near").Add<SpriteRenderer>({.size = {2, 2}, .color = Shade(2), .order = 1});
    SpriteRenderer& ship = Kept().CreateRoot("Ship").Add<SpriteRenderer>({.color = Shade(3)});

    // The texture of each quad of the frame.
    std::vector<render::TextureId> QuadTextures() const {
        std::vector<render::TextureId> textures;
        // A batch may hold several quads of one texture. Each has six indices, so a batch of 12
        // adds its texture twice.
        for (const render::DrawBatch& batch : list.Batches())
            textures.insert(textures.end(), batch.indexCount / 6, batch.texture);
        return textures;
    }
};

TEST_F(BakedLayerTest, AStillLayerIsDrawnIntoATextureOnceAndShownWithOneQuad) {
    Step();
    EXPECT_EQ(layer.Bakes(), 0) << "the first frame cannot tell whether it stays";
    EXPECT_THAT(QuadColors(), ::testing::ElementsAre(Shade(2).ToColor32(), Shade(1).ToColor32(), Shade(3).ToColor32()))
        << "drawn into the frame in their own order, under the ship, and once only";

    Step();
    ASSERT_EQ(layer.Bakes(), 1);
    ASSERT_EQ(device.targets.size(), 1u);
    const auto& [texture, size] = *device.targets.begin();
    EXPECT_EQ(size, glm::ivec2(1016, 2208)) << "the screen's size";
    EXPECT_EQ(device.lastDrawnInto.Vertices().size(), 8u) << "both sprites went into it";
    EXPECT_THAT(QuadTextures(), ::testing::ElementsAre(texture, render::WhiteTexture));
    // Vertices 0 and 2 are opposite corners, so the first quad fills the window.
    EXPECT_EQ(list.Vertices()[0].position, glm::vec2(0, 0));
    EXPECT_EQ(list.Vertices()[2].position, glm::vec2(1016, 2208));
    // The area of the two sprites at 220.8 pixels a unit: 4 units are 883.2 pixels and 2 are
    // 441.6.
    EXPECT_NEAR(graphics.OffscreenArea(), 883.2 * 883.2 + 441.6 * 441.6, 1);

    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(layer.Bakes(), 1) << "nothing changed";
    EXPECT_TRUE(layer.ShowedBake());
    // The area counts the latest frame only, so it is back to 0 once nothing is baked.
    EXPECT_EQ(graphics.OffscreenArea(), 0);
}

TEST_F(BakedLayerTest, WhatChangesEveryFrameIsDrawnIntoTheFrameAndBakedOnceItRests) {
    Step();
    Step();
    ASSERT_EQ(layer.Bakes(), 1);
    for (int i = 1; i <= 20; ++i) {
        // About 2.2 pixels a frame, enough for each picture to differ from the last.
        cameraNode.SetLocalPosition({0.01f * static_cast<float>(i), 0});
        Step();
        EXPECT_FALSE(layer.ShowedBake());
        EXPECT_EQ(list.Vertices().size(), 12u) << "the two sprites and the ship";
    }
    EXPECT_EQ(layer.Bakes(), 1) << "a pan costs no bakes";
    // The camera keeps its last position, so this is the first frame equal to the one before.
    Step();
    EXPECT_EQ(layer.Bakes(), 2) << "and one once it stops";
    EXPECT_TRUE(layer.ShowedBake());

    near.SetColor(Shade(9));
    Step();
    EXPECT_FALSE(layer.ShowedBake()) << "a colour is part of the picture";
    Step();
    EXPECT_EQ(layer.Bakes(), 3);

    // The camera rested at 0.2; the extra 1e-5 units come to about 0.002 pixels.
    cameraNode.SetLocalPosition({0.2f + 1e-5f, 0});
    Step();
    EXPECT_TRUE(layer.ShowedBake()) << "a move of a hundredth of a pixel leaves the picture as it is";
}

TEST_F(BakedLayerTest, ANewScreenSizeBakesAtThatSize) {
    Step();
    Step();
    // The resize itself is a change, so it takes the frame after it to bake.
    Step({input::Resize{.width = 540, .height = 960}});
    Step();
    EXPECT_EQ(layer.Bakes(), 2);
    ASSERT_EQ(device.targets.size(), 1u) << "the old texture is freed";
    EXPECT_EQ(device.targets.begin()->second, glm::ivec2(540, 960));
}

TEST_F(BakedLayerTest, WithoutTexturesToDrawIntoItDrawsIntoTheFrame) {
    // Set before the first frame, so no texture is ever made and still frames keep drawing the
    // sprites one by one.
    device.makesTargets = false;
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(layer.Bakes(), 0);
    EXPECT_THAT(QuadColors(), ::testing::ElementsAre(Shade(2).ToColor32(), Shade(1).ToColor32(), Shade(3).ToColor32()));
}

}  // namespace
}  // namespace px::testing
