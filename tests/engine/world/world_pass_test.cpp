/*
 * Builds small scenes of sprites, steps the engine and reads the frame's draw list to see what was
 * drawn, in which order and in how many batches. Most sprites are tinted with a distinct shade of
 * red that serves as their name: the fixture's QuadColors reads the shades back in draw order. The
 * later tests leave colour aside and check vertex positions, texture coordinates and the shape of
 * round sprites against pixel values worked out from the camera, at 220.8 pixels per unit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world/sprite_renderer.h"
#include "engine/world/world_fixture.h"

namespace px::testing {
namespace {

using ::testing::ElementsAre;
using world::SpriteRenderer;

Color Shade(int value) {
    return {static_cast<float>(value) / 255.0f, 0, 0, 1};
}
// Goes through the same conversion as the sprite's own colour, so rounding cannot make the two
// differ.
Color32 Shade32(int value) {
    return Shade(value).ToColor32();
}

class WorldPassTest : public ::testing::Test, public WorldFixture {
protected:
    // Gives each sprite a child node of its own, appended to the parent, so the order of calls is
    // the scene order under that parent.
    SpriteRenderer& AddSprite(scene::Node& parent, int shade, int layer, int order,
                              render::BlendMode blend = render::BlendMode::Alpha) {
        return parent.AddChild("Sprite").Add<SpriteRenderer>(
            {.color = Shade(shade), .sortingLayer = layer, .order = order, .blend = blend});
    }
};

TEST_F(WorldPassTest, SortsByLayerThenOrderThenSceneOrder) {
    scene::Node& first = Kept().CreateRoot("First");
    scene::Node& second = Kept().CreateRoot("Second");
    // The sprite under the second root is made first, so a pass that drew in order of creation
    // would fail.
    AddSprite(second, 1, 0, 0);
    AddSprite(first, 2, 0, 0);
    AddSprite(first, 3, 1, -5);
    AddSprite(first, 4, 0, 2);
    AddSprite(second, 5, -1, 9);
    scene::Node& nested = first.Child(0).AddChild("Nested");
    nested.Add<SpriteRenderer>({.color = Shade(6)});
    Step();
    // Layer decides first: 5 leads with layer -1 despite order 9, and 3 ends with layer 1 despite
    // order -5. Within layer 0, order 2 puts 4 last. The ties 2, 6 and 1 follow the tree depth
    // first, a child right after its parent.
    EXPECT_THAT(QuadColors(), ElementsAre(Shade32(5), Shade32(2), Shade32(6), Shade32(1), Shade32(4), Shade32(3)));

    second.SetSiblingIndex(0);
    Step();
    // Moving the root changes just the ties: 1 now precedes 2 and 6.
    EXPECT_THAT(QuadColors(), ElementsAre(Shade32(5), Shade32(1), Shade32(2), Shade32(6), Shade32(4), Shade32(3)));
}

// The pass keeps what it found from frame to frame: each change to the scenes must reach the next frame.
TEST_F(WorldPassTest, EachFrameDrawsTheScenesAsTheyAreNow) {
    engine.Scenes().Register("Extra", [this](scene::Scene& scene) { AddSprite(scene.CreateRoot("Root"), 9, 0, 0); });
    scene::Node& first = Kept().CreateRoot("First");
    scene::Node& second = Kept().CreateRoot("Second");
    SpriteRenderer& one = AddSprite(first, 1, 0, 0);
    AddSprite(second, 2, 0, 0);
    Step();
    EXPECT_THAT(QuadColors(), ElementsAre(Shade32(1), Shade32(2)));

    AddSprite(first, 3, 0, 0);
    Step();
    EXPECT_THAT(QuadColors(), ElementsAre(Shade32(1), Shade32(3), Shade32(2)));

    // The sprite changes parent and is disabled before the same frame. When enabled again it must
    // appear at its new place, after 2, and not at its old one.
    one.GetNode().SetParent(&second, false);
    one.SetEnabled(false);
    Step();
    EXPECT_THAT(QuadColors(), ElementsAre(Shade32(3), Shade32(2)));
    one.SetEnabled(true);
    Step();
    EXPECT_THAT(QuadColors(), ElementsAre(Shade32(3), Shade32(2), Shade32(1)));

    // Destroys the component of shade 2 and leaves its node in place, whereas destroying the first
    // root takes shade 3 with it. Shade 1 survives because it was moved to the second root.
    second.Child(0).Get<SpriteRenderer>()->Destroy();
    first.Destroy();
    engine.Scenes().Load("Extra");
    Step();
    Step();
    EXPECT_THAT(QuadColors(), ElementsAre(Shade32(1), Shade32(9)));

    engine.Scenes().Unload("Extra");
    Step();
    Step();
    EXPECT_THAT(QuadColors(), ElementsAre(Shade32(1)));
}

TEST_F(WorldPassTest, AdditiveSpritesTakeBatchesOfTheirOwn) {
    scene::Node& root = Kept().CreateRoot("Root");
    AddSprite(root, 1, 0, 0);
    AddSprite(root, 2, 0, 1, render::BlendMode::Additive);
    AddSprite(root, 3, 0, 2, render::BlendMode::Additive);
    AddSprite(root, 4, 0, 3);
    AddSprite(root, 5, 0, 4);
    Step();
    // The runs are 1, then 2 and 3, then 4 and 5. The last run cannot join the first, though both
    // use alpha, because that would change the draw order.
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[0].blend, render::BlendMode::Alpha);
    EXPECT_EQ(list.Batches()[1].blend, render::BlendMode::Additive);
    // Two quads of six indices each.
    EXPECT_EQ(list.Batches()[1].indexCount, 12u);
    EXPECT_EQ(list.Batches()[2].blend, render::BlendMode::Alpha);
}

TEST_F(WorldPassTest, DrawsOnlyEnabledRenderersInsideTheView) {
    scene::Node& root = Kept().CreateRoot("Root");
    AddSprite(root, 1, 0, 0);
    AddSprite(root, 2, 0, 0).GetNode().SetActive(false);
    AddSprite(root, 3, 0, 0).SetEnabled(false);
    AddSprite(root, 4, 0, 0).GetNode().SetLocalPosition({50, 0});  // the view is about 4.6 units wide
    // Enabled and in view, but taken out of the world pass by its own flag.
    AddSprite(root, 5, 0, 0).SetInWorldPass(false);
    Step();
    EXPECT_THAT(QuadColors(), ElementsAre(Shade32(1)));
    // The list is the frame's: each frame starts it afresh.
    Step();
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(WorldPassTest, PlacesASpriteThroughTheCameraWithItsPivotOnTheNode) {
    // Camera and sprite node share a position, so the pivot, here the sprite's lower left corner,
    // lands on the screen's centre at (508, 1104).
    cameraNode.SetLocalPosition({1, 1});
    scene::Node& node = Kept().CreateRoot("Ship");
    node.SetLocalPosition({1, 1});
    node.Add<SpriteRenderer>({.size = {2, 1}, .pivot = {0, 0}});
    Step();
    ASSERT_EQ(list.Vertices().size(), 4u);
    // 2208 pixels show 10 units: the sprite spans 441.6 × 220.8 pixels up and right of the centre.
    const Vec2 topLeft = list.Vertices()[0].position;
    const Vec2 bottomRight = list.Vertices()[2].position;
    EXPECT_NEAR(topLeft.x, 508, 1e-3);
    EXPECT_NEAR(topLeft.y, 1104 - 220.8f, 1e-2);
    EXPECT_NEAR(bottomRight.x, 508 + 441.6f, 1e-2);
    EXPECT_NEAR(bottomRight.y, 1104, 1e-3);
}

// One pair of flip flags, and the texture axes that should then be mirrored.
struct FlipCase {
    bool flipX;
    bool flipY;
    bool uFlipped;
    bool vFlipped;
};

TEST_F(WorldPassTest, DrawsSpritesFromTheCacheAtTheirSizeOnScreenAndFlipsThem) {
    const FlipCase cases[] = {{false, false, false, false}, {true, false, true, false}, {false, true, false, true}};
    SpriteRenderer& ship = Kept().CreateRoot("Ship").Add<SpriteRenderer>({.sprite = "ship", .size = {2, 1}});
    Kept().CreateRoot("Unknown").Add<SpriteRenderer>({.sprite = "no-such-sprite"});
    // Two units at 220.8 pixels make a width of 441.6. Asking for the width the pass needs gives
    // the frame to compare its texture and coordinates with.
    const std::optional<render::SpriteFrame> frame = graphics.Sprites().Find("ship", 441.6f);
    ASSERT_TRUE(frame);
    for (const FlipCase& test : cases) {
        ship.SetFlip(test.flipX, test.flipY);
        Step();
        ASSERT_EQ(list.Batches().size(), 1u);
        EXPECT_EQ(list.Batches()[0].texture, frame->region.texture);
        const Rect& uv = frame->region.uv;
        // A flip swaps texture coordinates, not positions: the top left vertex takes the far edge
        // of the region on a flipped axis.
        const glm::vec2 topLeft{test.uFlipped ? uv.x + uv.width : uv.x, test.vFlipped ? uv.y + uv.height : uv.y};
        EXPECT_EQ(list.Vertices()[0].uv, topLeft);
    }
    // The unknown sprite is named once in the log and then skipped.
    EXPECT_EQ(logger->errors.size(), 1u);
}

TEST_F(WorldPassTest, DrawsARoundSpriteAsThePolygonRoundItsEllipseWithinItsRectangle) {
    Kept().CreateRoot("Glow").Add<SpriteRenderer>({.sprite = "ship", .size = {2, 1}, .round = true});
    const std::optional<render::SpriteFrame> frame = graphics.Sprites().Find("ship", 441.6f);
    ASSERT_TRUE(frame);
    Step();
    const auto vertices = list.Vertices();
    const auto indices = list.Indices();
    ASSERT_EQ(vertices.size(), 16u);
    // A convex polygon of 16 corners splits into 16 - 2 = 14 triangles.
    ASSERT_EQ(indices.size(), 3u * 14);
    // The rectangle on the screen: 441.6 × 220.8 pixels about the centre of 1016 × 2208.
    const Rect pixels{508 - 220.8f, 1104 - 110.4f, 441.6f, 220.8f};
    const Rect& uv = frame->region.uv;
    for (const render::Vertex& vertex : vertices) {
        // The vertex as a fraction of the rectangle, 0 to 1 on both axes.
        const Vec2 at = (vertex.position - Vec2(pixels.x, pixels.y)) / Vec2(pixels.width, pixels.height);
        EXPECT_GE(at.x, -1e-4f);
        EXPECT_LE(at.x, 1 + 1e-4f);
        EXPECT_GE(at.y, -1e-4f);
        EXPECT_LE(at.y, 1 + 1e-4f);
        // The art is stretched over the polygon as over the rectangle.
        EXPECT_NEAR(vertex.uv.x, uv.x + at.x * uv.width, 1e-5f);
        EXPECT_NEAR(vertex.uv.y, uv.y + at.y * uv.height, 1e-5f);
    }
    // It holds the ellipse (its sides touch it) and fills 16 tan(pi / 16) / 4 of the rectangle.
    double area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]].position;
        const Vec2 b = vertices[indices[i + 1]].position;
        const Vec2 c = vertices[indices[i + 2]].position;
        // Half the cross product of two edges is the triangle's area; the absolute value makes the
        // winding irrelevant.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    // For comparison, the ellipse itself fills pi / 4, about 0.785, and the full quad 1.
    EXPECT_NEAR(area / (pixels.width * pixels.height), 0.7956, 1e-3);
    const Vec2 centre(508, 1104);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 middle = (vertices[i].position + vertices[(i + 1) % vertices.size()].position) / 2.0f;
        // Scaling by the half extents turns the ellipse into the unit circle, which each side must
        // touch at its middle. This relies on the vertices being listed in order round the
        // outline.
        const Vec2 onUnit = (middle - centre) / Vec2(pixels.width / 2, pixels.height / 2);
        EXPECT_NEAR(glm::length(onUnit), 1, 1e-3) << "side " << i;
    }
}

}  // namespace
}  // namespace px::testing
