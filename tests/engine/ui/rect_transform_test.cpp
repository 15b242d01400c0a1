/*
 * Checks how anchors, pivot, offsets and size become a rectangle, and how a window size becomes a
 * canvas scale. Most tests place a child in a fixed parent and compare its pixel rectangle, turned
 * back into the parent's space with y up. The scaler cases need no scene, as the fit comes from
 * the window size alone. At the fixture's usual window one pixel is one canvas unit, so sizes in
 * units and in pixels can be compared directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "ui_fixture.h"

namespace px::testing {
namespace {

using ui::RectTransform;

// A parent of 400 × 200 with its pivot at its centre, and a child placed in it.
class RectTransformTest : public ::testing::Test, public UiFixture {
protected:
    // Makes a new canvas and parent on each call, so a test calls it once and then changes the
    // child it got.
    RectTransform& Child(RectTransform::Settings settings) {
        scene::Node& canvas = MakeCanvas("Canvas");
        scene::Node& parent = Box(canvas, "Parent", RectTransform::At({0, 0}, {100, 100}, {400, 200}));
        return *Box(parent, "Child", settings).Get<RectTransform>();
    }
    // The child's rectangle in the parent's rectangle, from its lower left.
    static Rect InParent(RectTransform& child) {
        // PixelRect has its origin at the top left with y down, so the height must come off as
        // well to reach the lower edge.
        const auto pixels = child.PixelRect();
        // The parent's lower left lies at canvas (100, 100): window pixel (100, 2108).
        return {pixels->x - 100, 2108 - pixels->y - pixels->height, pixels->width, pixels->height};
    }
};

// The name ends up in the test's name, so it must be unique and hold only letters, digits and
// underscores. The expected rectangle is in the parent's space.
struct PlacementCase {
    const char* name;
    RectTransform::Settings settings;
    Rect expected;
};

// Takes the parameter interface alone, since TestWithParam would bring in a second Test base
// beside the fixture's.
class Placement : public RectTransformTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, PutsTheRectangleWhereAnchorsPivotAndOffsetsSay) {
    RectTransform& child = Child(GetParam().settings);
    EXPECT_EQ(InParent(child), GetParam().expected);
    EXPECT_EQ(child.Size(), GetParam().expected.Size());
}

// The lower left is the anchor point plus the position minus pivot times size. For the first case
// x is 200 + 10 - 25 = 185; for the pivot of 2 it is 200 - 2 × 50 = 100. Between spread anchors
// the size is added to the span: -20 across the top gives 400 - 20 = 380. Stretch takes left,
// bottom, right, top, so its insets leave 400 - 10 - 30 by 200 - 20 - 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(PlacementCase{"CentredPoint", {.position = {10, 0}, .size = {50, 20}}, {185, 90, 50, 20}},
                      PlacementCase{"PivotAtLeftEdge", {.pivot = {0, 0.5f}, .size = {50, 20}}, {200, 90, 50, 20}},
                      // A pivot past the right edge puts the rectangle wholly left of the anchor, as a fill bar slides.
                      PlacementCase{
                          "PivotOutsideTheRectangle", {.pivot = {2, 0.5f}, .size = {50, 20}}, {100, 90, 50, 20}},
                      PlacementCase{"StretchWithInsets", RectTransform::Stretch(10, 20, 30, 40), {10, 20, 360, 140}},
                      PlacementCase{"StretchAcrossTheTop",
                                    {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {-20, 50}},
                                    {10, 150, 380, 50}},
                      PlacementCase{"CornerAnchor", RectTransform::At({1, 1}, {-5, -5}, {30, 30}), {365, 165, 30, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, ChangingOnlyThePivotMovesTheRectangle) {
    // Anchored at the parent's left edge, so x is simply -pivot × 400: 0, then -400, then -100.
    RectTransform& bar = Child({.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {400, 20}});
    EXPECT_EQ(InParent(bar).x, 0);
    bar.SetPivot({1, 0.5f});  // an empty bar: it now lies wholly left of its anchor
    EXPECT_EQ(InParent(bar).x, -400);
    bar.SetPivot({0.25f, 0.5f});
    EXPECT_EQ(InParent(bar).x, -100);
    EXPECT_EQ(bar.Size(), Vec2(400, 20));
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
    RectTransform& child = Child(RectTransform::Stretch());
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(InParent(child), Rect(10, 20, 360, 140));
    EXPECT_EQ(child.OffsetMin(), Vec2(10, 20));
    // The upper right goes back to the parent's corner while the lower left stays at (10, 20), so
    // the size grows to 390 × 180.
    child.SetOffsetMax({0, 0});
    EXPECT_EQ(InParent(child), Rect(10, 20, 390, 180));
}

TEST_F(RectTransformTest, SizesAreValidWhileTheSceneIsStillBeingBuilt) {
    // No real size is negative, so these values would show that the callback never ran.
    Vec2 seen{-1, -1};
    Rect seenPixels;
    engine.Scenes().Register("Page", [&](scene::Scene& scene) {
        scene::Node& canvas = MakeCanvas(scene, "Canvas");
        scene::Node& panel = Box(canvas, "Panel", RectTransform::Stretch(50, 0, 50, 0));
        RectTransform& row =
            *Box(panel, "Row", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .size = {-16, 100}}).Get<RectTransform>();
        // Read inside the callback, right after the node is made and before it has been through a
        // frame. The panel is 916 wide, and the row 16 less.
        seen = row.Size();
        seenPixels = *row.PixelRect();
    });
    engine.Scenes().Load("Page");
    Step();
    Step();
    EXPECT_EQ(seen, Vec2(1016 - 100 - 16, 100));
    // The row is centred on the panel's top edge, so half of its 100 lies above the window; x is
    // 50 + 8.
    EXPECT_EQ(seenPixels, Rect(58, -50, 900, 100));
}

TEST_F(RectTransformTest, PixelsRoundTripThroughScaleAndRotation) {
    RectTransform& child = Child({.size = {50, 20}});
    child.GetNode().SetLocalScale({2, 2});
    child.GetNode().SetLocalRotation(0.5f);
    const Vec2 local{12, -7};
    const glm::mat3 toPixels = *child.PixelMatrix();
    // The third component of 1 makes the matrix's translation count; the conversion to Vec2 then
    // drops it.
    const Vec2 pixel(toPixels * glm::vec3(local, 1));
    const auto back = child.PixelToLocal(pixel);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, local.x, 1e-3);
    EXPECT_NEAR(back->y, local.y, 1e-3);
}

// Scale is pixels per canvas unit, so in each case the canvas size times the scale is the size of
// the pixel rectangle.
struct FitCase {
    Vec2 window;
    float scale;
    Vec2 canvas;
    Rect pixels;
};

class ScalerFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScalerFit, FitsByHeightWithinTheWidthRange) {
    const ui::ScreenFit fit = ui::CanvasScaler().Fit(GetParam().window);
    EXPECT_FLOAT_EQ(fit.scale, GetParam().scale);
    EXPECT_NEAR(fit.canvasSize.x, GetParam().canvas.x, 1e-3);
    EXPECT_NEAR(fit.canvasSize.y, GetParam().canvas.y, 1e-3);
    EXPECT_NEAR(fit.pixels.x, GetParam().pixels.x, 1e-3);
    EXPECT_NEAR(fit.pixels.y, GetParam().pixels.y, 1e-3);
    EXPECT_NEAR(fit.pixels.width, GetParam().pixels.width, 1e-3);
    EXPECT_NEAR(fit.pixels.height, GetParam().pixels.height, 1e-3);
}

// The second case scales by 1104 / 2208 = 0.5 and is 540 / 0.5 = 1080 units wide. The third would
// be 4000 wide and is held at 1656, or 828 pixels, leaving (2000 - 828) / 2 = 586 on each side. In
// the fourth, fitting by height would give about 748 units, under the minimum of 1016, so the
// scale is 508 / 1016. An empty window gets scale 1 and the default canvas.
INSTANTIATE_TEST_SUITE_P(Windows, ScalerFit,
                         ::testing::Values(FitCase{{1016, 2208}, 1, {1016, 2208}, {0, 0, 1016, 2208}},
                                           FitCase{{540, 1104}, 0.5f, {1080, 2208}, {0, 0, 540, 1104}},
                                           // Wider than the widest canvas: side bars.
                                           FitCase{{2000, 1104}, 0.5f, {1656, 2208}, {586, 0, 828, 1104}},
                                           // Narrower than the narrowest: the width rules and the canvas grows taller.
                                           FitCase{{508, 1500}, 0.5f, {1016, 3000}, {0, 0, 508, 1500}},
                                           FitCase{{0, 0}, 1, {1016, 2208}, {0, 0, 1016, 2208}}));

TEST_F(RectTransformTest, ScreenCanvasesFollowAResizedWindow) {
    scene::Node& canvas = MakeCanvas("Canvas");
    RectTransform& full = *Box(canvas, "Full", RectTransform::Stretch()).Get<RectTransform>();
    // Nothing is rebuilt: the existing stretched box must take the new size within this one frame.
    Step({input::Resize{.width = 2000, .height = 1104}});
    EXPECT_EQ(full.Size(), Vec2(1656, 2208));
    EXPECT_EQ(*full.PixelRect(), Rect(586, 0, 828, 1104));
}

}  // namespace
}  // namespace px::testing
