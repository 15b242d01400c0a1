/*
 * Draws lines and trails through the fixture's camera and inspects the vertices left in the
 * frame's list. Both renderers emit a strip with two vertices for each point, so vertex pairs give
 * the width and colour at that point. Expected pixels follow from the fixture's 1016 × 2208 screen
 * showing 10 units in height.
 */
#include <gtest/gtest.h>

#include "engine/world/line_renderer.h"
#include "engine/world/trail_renderer.h"
#include "engine/world/world_fixture.h"

namespace px::testing {
namespace {

using world::LineRenderer;
using world::TrailRenderer;

class LineTrailTest : public ::testing::Test, public WorldFixture {};

TEST_F(LineTrailTest, ALineIsAStripWhoseWidthAndColourRunFromStartToEnd) {
    scene::Node& node = Kept().CreateRoot("Beam");
    node.SetLocalPosition({-1, 0});
    node.Add<LineRenderer>({.points = {{0, 0}, {1, 0}, {2, 0}},
                            .startWidth = 0.5f,
                            .endWidth = 0.1f,
                            .startColor = Color::Hex(0xFF0000),
                            .endColor = Color::Hex(0x0000FF),
                            .blend = render::BlendMode::Additive});
    Step();
    // Three points give three vertex pairs, and two segments of two triangles give 12 indices.
    ASSERT_EQ(list.Vertices().size(), 6u);
    ASSERT_EQ(list.Indices().size(), 12u);
    EXPECT_EQ(list.Batches()[0].blend, render::BlendMode::Additive);
    const auto vertices = list.Vertices();
    const float ppu = 2208.0f / 10;
    EXPECT_NEAR(vertices[0].position.x, 508 - ppu, 1e-2);  // the node's space: it starts one unit left
    EXPECT_NEAR(vertices[0].position.y - vertices[1].position.y, 0.5f * ppu, 1e-2);
    // The middle point has the mean of 0.5 and 0.1, which is 0.3 units or about 66 pixels.
    EXPECT_NEAR(vertices[2].position.y - vertices[3].position.y, 0.3f * ppu, 1e-2);
    EXPECT_NEAR(vertices[4].position.y - vertices[5].position.y, 0.1f * ppu, 1e-2);
    EXPECT_EQ(vertices[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_NEAR(vertices[2].color.r, 128, 1);
    EXPECT_NEAR(vertices[2].color.b, 128, 1);
    EXPECT_EQ(vertices[5].color, (Color32{0, 0, 255, 255}));
}

TEST_F(LineTrailTest, ALineWithoutTwoDistinctPointsDrawsNothing) {
    // Points that coincide have no direction to lay a width across.
    Kept().CreateRoot("Dot").Add<LineRenderer>({.points = {{1, 1}, {1, 1}, {1, 1}}});
    Kept().CreateRoot("Empty").Add<LineRenderer>({});
    Step();
    EXPECT_TRUE(list.Vertices().empty());
}

TEST_F(LineTrailTest, ATrailFollowsItsNodeAndFadesAfterItsLifetime) {
    scene::Node& node = Kept().CreateRoot("Rocket");
    TrailRenderer& trail = node.Add<TrailRenderer>({.lifetime = 0.5f, .minVertexDistance = 0.1f});
    // Steps of 0.2 exceed the minimum distance of 0.1, so each frame adds a point.
    for (int i = 0; i < 10; ++i) {
        node.SetLocalPosition({0.2f * static_cast<float>(i), 0});
        Step();
    }
    EXPECT_EQ(trail.PointCount(), 10u);
    EXPECT_EQ(list.Vertices().size(), 20u);
    // The head has the start colour, the tail fades toward clear.
    EXPECT_EQ(list.Vertices()[0].color.a, 255);
    EXPECT_LT(list.Vertices().back().color.a, 255);

    // Standing still, a point closer than the minimum distance is not added and the old ones expire.
    Seconds(0.6);
    // The point that remains makes no segment, so nothing is drawn.
    EXPECT_EQ(trail.PointCount(), 1u);
    EXPECT_TRUE(list.Vertices().empty());

    node.SetLocalPosition({5, 5});
    Step();
    // Clear empties the trail at once, without waiting for a frame.
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
}

}  // namespace
}  // namespace px::testing
