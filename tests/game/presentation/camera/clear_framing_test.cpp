#include "game/presentation/camera/clear_framing.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace px::presentation::camera {
namespace {

// A 1000 × 2000 window, where size 10 shows 100 pixels a world unit; the framed square is 200 pixels a side.
constexpr Vec2 Screen{1000, 2000};
const std::vector<Rect> Square{Rect::FromMinMax({-1, -1}, {1, 1})};

// The free rows run from 400 to 2000, so the origin's row may run from 500 to 1900.
constexpr Rect FreeRows{0, 400, 1000, 1600};

TEST(ClearFramingTest, AtTheClosestSizeTheFramedRectanglesTakeTheMiddleOfTheLongestClearRun) {
    struct Case {
        const char* what;
        std::vector<Rect> covered;
        float centreY;
    };
    const std::vector<Case> cases{
        {"nothing in the way", {}, 2},
        {"a control off to one side", {Rect{0, 400, 300, 1600}}, 2},
        // Clear with the origin's row from 500 to 500 above it, from 1000 to 1900 below it.
        {"a control across the middle", {Rect{0, 600, 1000, 300}}, 4.5f},
    };
    for (const Case& c : cases) {
        const std::optional<ClearView> view =
            FrameClear(Square, {.free = FreeRows, .covered = c.covered}, Screen, 10, 20);
        ASSERT_TRUE(view) << c.what;
        EXPECT_FLOAT_EQ(view->size, 10) << c.what;
        EXPECT_NEAR(view->centreY, c.centreY, 0.02f) << c.what;
    }
}

TEST(ClearFramingTest, ItZoomsOutJustFarEnoughForTheGapAndNotBeyondTheLargestSize) {
    // A 150-pixel gap, from 1000 to 1150: the square fits from size 13.33 on.
    const FramingArea area{.free = FreeRows, .covered = {Rect{0, 400, 1000, 600}, Rect{0, 1150, 1000, 850}}};
    const std::optional<ClearView> view = FrameClear(Square, area, Screen, 10, 20);
    ASSERT_TRUE(view);
    EXPECT_GE(view->size, 40.0f / 3);
    EXPECT_LE(view->size, 40.0f / 3 * 1.011f);
    const float scale = Screen.y / (2 * view->size);
    const float origin = Screen.y / 2 + view->centreY * scale;
    EXPECT_GE(origin - scale, 1000);
    EXPECT_LE(origin + scale, 1150);
    EXPECT_FALSE(FrameClear(Square, area, Screen, 10, 13));
}

}  // namespace
}  // namespace px::presentation::camera
