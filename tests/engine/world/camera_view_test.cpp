/*
 * Checks the mapping between world units and screen pixels on plain values, with no engine
 * running. The mapping is compared with its own inverse, with its matrix form and with numbers
 * worked out by hand. Views that cannot be mapped must still give finite results.
 */
#include "engine/world/camera_view.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace px::testing {
namespace {

using world::CameraView;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

TEST(CameraViewTest, WorldAndScreenRoundTripAndAgreeWithTheMatrix) {
    // The last viewport starts at (100, 300), which catches a mapping that forgets the viewport's
    // origin.
    const CameraView views[] = {
        {},
        {.position = {3, -7}, .size = 2.5f, .viewport = {0, 0, 1016, 2208}},
        {.position = {-40, 12}, .size = 11, .viewport = {100, 300, 508, 1104}},
    };
    for (const CameraView& view : views) {
        for (Vec2 world : {Vec2(0, 0), Vec2(1.5f, -2), Vec2(-30, 44)}) {
            const Vec2 screen = view.WorldToScreen(world);
            EXPECT_NEAR(view.ScreenToWorld(screen).x, world.x, 1e-3f);
            EXPECT_NEAR(view.ScreenToWorld(screen).y, world.y, 1e-3f);
            // The third component is 1 so that the matrix's translation applies to the point.
            const Vec2 byMatrix(view.WorldToScreenMatrix() * glm::vec3(world, 1));
            EXPECT_NEAR(byMatrix.x, screen.x, 1e-3f);
            EXPECT_NEAR(byMatrix.y, screen.y, 1e-3f);
        }
    }
}

TEST(CameraViewTest, TheCentreIsThePositionAndUpInTheWorldIsUpOnTheScreen) {
    const CameraView view{.position = {2, 3}, .size = 5, .viewport = {0, 0, 1000, 2000}};
    EXPECT_EQ(view.WorldToScreen({2, 3}), Vec2(500, 1000));
    // 2000 pixels show 10 units.
    EXPECT_EQ(view.WorldToScreen({3, 4}), Vec2(700, 800));
    EXPECT_EQ(view.ScreenDeltaToWorld({200, 200}), Vec2(1, -1));
    const Rect visible = view.VisibleWorld();
    // Size is half the height: y runs over 3 ± 5, and 1000 pixels at 200 per unit make x run over
    // 2 ± 2.5.
    EXPECT_EQ(visible, Rect::FromMinMax({-0.5f, -2}, {4.5f, 8}));
}

TEST(CameraViewTest, ADegenerateViewNeverGivesNaN) {
    const CameraView views[] = {
        {.size = 0},        {.size = -1},           {.size = NaN},
        {.size = Infinity}, {.position = {NaN, 0}}, {.viewport = {0, 0, 0, 0}},
    };
    for (const CameraView& view : views) {
        EXPECT_FALSE(view.Valid());
        // A scale of zero marks the view as unusable, so the conversion to world units must not
        // divide by it.
        EXPECT_EQ(view.PixelsPerUnit(), 0);
        const Vec2 delta = view.ScreenDeltaToWorld({10, 10});
        EXPECT_EQ(delta, Vec2(0, 0));
        const Vec2 screen = view.WorldToScreen({1, 1});
        EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    }
}

}  // namespace
}  // namespace px::testing
