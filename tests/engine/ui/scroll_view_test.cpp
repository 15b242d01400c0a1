#include "engine/ui/scroll_view.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace px::testing {
namespace {

using ui::RectTransform;

// A list 800 pixels tall at the top of the window whose content is 3000 tall and starts at its top.
class ScrollViewTest : public ::testing::Test, public UiFixture {
protected:
    ScrollViewTest() {
        scene::Node& view = Box(MakeCanvas("Canvas"), "List", PixelBox(0, 0, 1016, 800));
        view.Add<ui::Blocker>();
        content =
            Box(view, "Content", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 3000}})
                .Get<RectTransform>();
        scroll = &view.Add<ui::ScrollView>({.content = *content});
        Step();
    }
    // Drags up by `distance` pixels over a few frames and lets go.
    void Fling(float distance, int frames) {
        const Vec2 start{500, 700};
        Press(start);
        for (int i = 1; i <= frames; ++i) Move(start - Vec2(0, distance * static_cast<float>(i) / frames));
        Release(start - Vec2(0, distance));
    }
    float Position() const { return content->AnchoredPosition().y; }

    RectTransform* content = nullptr;
    ui::ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, AFlingGlidesOnAndComesToRest) {
    Fling(300, 5);
    const float released = Position();
    EXPECT_GT(scroll->Velocity().y, 0);
    int frames = 0;
    float last = Position();
    while (scroll->Velocity().y != 0 && frames < 600) {
        Step();
        EXPECT_GE(Position(), last);  // it slows down but never turns back
        last = Position();
        ++frames;
    }
    EXPECT_LT(frames, 600);
    EXPECT_GT(Position(), released + 50);
    Step();
    EXPECT_EQ(Position(), last);
}

TEST_F(ScrollViewTest, AnEdgePulledPastSpringsBackAndGivesLessThanTheFinger) {
    Fling(-400, 8);  // pulls the top of the content down past the top of the view
    EXPECT_LT(Position(), 0);
    EXPECT_GT(Position(), -400 + 24);  // rubber: less than the finger moved beyond the drag threshold
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(Position(), 0, 0.5f);
    EXPECT_EQ(scroll->Velocity().y, 0);
}

TEST(ScrollViewMovement, ClampedHoldsTheEdgeAndSnapRestsOnAStep) {
    UiFixture f;
    scene::Node& view = UiFixture::Box(f.MakeCanvas("Canvas"), "Pages", UiFixture::PixelBox(0, 0, 1000, 800));
    view.Add<ui::Blocker>();
    RectTransform& content =
        *UiFixture::Box(view, "Content",
                        {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {5000, 0}})
             .Get<RectTransform>();
    view.Add<ui::ScrollView>({.content = content,
                              .horizontal = true,
                              .vertical = false,
                              .movement = ui::ScrollView::Movement::Clamped,
                              .snap = 1000});
    f.Step();
    f.Press({500, 400});
    f.Move({600, 400});
    f.Move({900, 400});  // to the right: the first page is at the left edge already
    f.Release({900, 400});
    EXPECT_EQ(content.AnchoredPosition().x, 0);

    f.Press({800, 400});
    for (int x = 760; x >= 200; x -= 40) f.Move({static_cast<float>(x), 400});
    f.Release({200, 400});
    for (int i = 0; i < 240; ++i) f.Step();
    const float x = content.AnchoredPosition().x;
    EXPECT_LT(x, -500);
    EXPECT_EQ(std::fmod(x, 1000.0f), 0) << x;
}

TEST_F(ScrollViewTest, NormalizedPositionRunsFromTopToBottom) {
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(Position(), 2200, 1e-3);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-5);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(Position(), 1100, 1e-3);
}

TEST(SliderTest, PressAndDragSetTheValueAlongItsRectangle) {
    UiFixture f;
    scene::Node& node = UiFixture::Box(f.MakeCanvas("Canvas"), "Volume", UiFixture::PixelBox(100, 100, 400, 50));
    node.Add<ui::Blocker>();
    RectTransform& fill = *UiFixture::Box(node, "Fill", RectTransform::Stretch()).Get<RectTransform>();
    auto& slider = node.Add<ui::Slider>({.min = 0, .max = 10, .value = 2, .wholeNumbers = true, .fill = fill});
    f.Step();
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.2f);
    f.Press({232, 125});  // a third of the way: 3.3, rounded
    EXPECT_EQ(slider.Value().Value(), 3);
    f.Move({400, 125});
    f.Move({430, 125});
    EXPECT_EQ(slider.Value().Value(), 8);
    f.Move({900, 125});
    EXPECT_EQ(slider.Value().Value(), 10);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1);
    slider.SetValue(NAN);
    EXPECT_EQ(slider.Value().Value(), 0);
}

}  // namespace
}  // namespace px::testing
