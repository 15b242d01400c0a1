/*
 * Drives buttons and a toggle with simulated pointer input and checks their clicks, states and
 * tints. The fixture sets up one button and subscribes to its clicks and state changes, so a test
 * can press, move and release and then read the count and the states seen. A click takes a press
 * and a release that both reach the button; a pause, a covering blocker, a disabled group or a
 * scroll view taking the drag must each prevent it.
 */
#include "engine/ui/button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace px::testing {
namespace {

using ::testing::Contains;
using ui::RectTransform;
using ui::SelectionState;

// A button of 200 × 100 pixels at (400, 1000) on a screen canvas.
class ButtonTest : public ::testing::Test, public UiFixture {
protected:
    // The canvas comes from its member initialiser and so exists before this body runs. The
    // closing Step gives the new nodes a frame before any input arrives.
    ButtonTest() {
        scene::Node& node = Box(canvas, "Buy", PixelBox(400, 1000, 200, 100));
        node.Add<ui::Blocker>();
        button = &node.Add<ui::Button>();
        clicks = button->OnClick().Subscribe([this](rx::Unit) { ++clickCount; });
        states = button->StateChanges().Subscribe([this](ui::StateChange change) { seen.push_back(change.state); });
        Step();
    }

    // The middle of the button: 400 + 200 / 2 across and 1000 + 100 / 2 down.
    static constexpr Vec2 Centre{500, 1050};
    scene::Node& canvas = MakeCanvas("Canvas");
    ui::Button* button = nullptr;
    int clickCount = 0;
    std::vector<SelectionState> seen;
    // Declared after the count and the list that their callbacks write to, so the subscriptions
    // are destroyed before those are.
    rx::Subscription clicks;
    rx::Subscription states;
};

TEST_F(ButtonTest, ClicksOnReleaseOverIt) {
    Press(Centre);
    EXPECT_EQ(button->State(), SelectionState::Pressed);
    EXPECT_EQ(clickCount, 0);
    Release(Centre);
    EXPECT_EQ(clickCount, 1);
    EXPECT_EQ(button->State(), SelectionState::Normal);
    EXPECT_THAT(seen, Contains(SelectionState::Pressed));

    // Down and up arrive in the same step, so a click must not depend on a frame in which the
    // button is seen pressed.
    Step({input::PointerDown{.position = Centre}, input::PointerUp{.position = Centre}});  // within one frame
    EXPECT_EQ(clickCount, 2);
}

TEST_F(ButtonTest, APressLetGoByGoingToTheBackgroundIsNoClick) {
    Press(Centre);
    // No release is ever sent: the pause itself has to end the press, or the button would stay
    // pressed after the return.
    Step({input::Pause{.paused = true}});
    Step({input::Pause{.paused = false}});
    Step();
    EXPECT_EQ(clickCount, 0);
    EXPECT_EQ(button->State(), SelectionState::Normal);
}

TEST_F(ButtonTest, ClicksOnlyWhereTheReleaseStillReachesIt) {
    Press(Centre);
    Move({900, 300});
    EXPECT_EQ(button->State(), SelectionState::Normal);  // pressed, but the finger is elsewhere
    Release({900, 300});
    EXPECT_EQ(clickCount, 0);

    Press(Centre);
    Move({900, 300});
    // Leaving the button does not cancel the press. Coming back, even to a point 30 pixels from
    // where it began, makes the release count.
    Move(Centre + Vec2(30, 0));
    Release(Centre + Vec2(30, 0));
    EXPECT_EQ(clickCount, 1);
}

TEST_F(ButtonTest, ABlockerThatCoversItBeforeTheReleaseStopsTheClick) {
    Press(Centre);
    // The overlay sorts at 100, above the button, and appears while the finger is down. What the
    // release reaches is decided at the release, not remembered from the press.
    scene::Node& over = MakeCanvas("Overlay", 100);
    Box(over, "Blocker", RectTransform::Stretch()).Add<ui::Blocker>();
    Release(Centre);
    EXPECT_EQ(clickCount, 0);
}

TEST_F(ButtonTest, IsDisabledAndSilentWhileItOrAGroupAboveIsNotInteractable) {
    button->SetInteractable(false);
    // The state is read with no Step in between, so switching a button off has to take effect at
    // once.
    EXPECT_EQ(button->State(), SelectionState::Disabled);
    Tap(Centre);
    EXPECT_EQ(clickCount, 0);

    button->SetInteractable(true);
    // The first child of the canvas is the button's own node, so a group counts for a button
    // beside it as well as for those further down.
    auto& group = canvas.Child(0).Add<ui::CanvasGroup>({.interactable = false});
    Step();
    EXPECT_EQ(button->State(), SelectionState::Disabled);
    Tap(Centre);
    EXPECT_EQ(clickCount, 0);

    group.SetInteractable(true);
    Tap(Centre);
    EXPECT_EQ(clickCount, 1);
}

TEST_F(ButtonTest, TintsItsGraphicByState) {
    scene::Node& node = Box(canvas, "Tinted", PixelBox(0, 0, 100, 100));
    // This node has no Blocker; the swatch is what catches the press as well as what gets tinted.
    auto& swatch = node.Add<Swatch>();
    // Only the pressed colour is set here, so the other states are expected to show their
    // defaults.
    auto& tinted = node.Add<ui::Button>({.colors = ui::StateColors{.pressed = Color::Hex(0x808080)}});
    Press({50, 50});
    EXPECT_EQ(swatch.Tint(), Color::Hex(0x808080));
    Release({50, 50});
    EXPECT_EQ(swatch.Tint(), Color::White());
    tinted.SetInteractable(false);
    EXPECT_EQ(swatch.Tint(), ui::StateColors{}.disabled);
}

TEST_F(ButtonTest, ADragTakenByAScrollViewLetsThePressGoWithoutAClick) {
    scene::Node& view = Box(canvas, "List", PixelBox(0, 0, 1016, 800));
    view.Add<ui::Blocker>();
    RectTransform& content =
        *Box(view, "Content", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 3000}})
             .Get<RectTransform>();
    view.Add<ui::ScrollView>({.content = content});
    scene::Node& item = Box(content.GetNode(), "Item", RectTransform::At({0.5f, 1}, {0, -100}, {400, 100}));
    item.Add<ui::Blocker>();
    auto& itemButton = item.Add<ui::Button>();
    int itemClicks = 0;
    auto subscription = itemButton.OnClick().Subscribe([&](rx::Unit) { ++itemClicks; });
    Step();

    const Vec2 start = item.Get<RectTransform>()->PixelRect()->Center();
    Press(start);
    // Pixel y grows downwards, so the five moves carry the finger up, 20 pixels at a time to 100
    // in all, far enough for the scroll view to take the drag.
    for (int i = 1; i <= 5; ++i) Move(start - Vec2(0, 20.0f * static_cast<float>(i)));
    EXPECT_EQ(itemButton.State(), SelectionState::Normal);
    // The item travels up with the finger, so the release can still land on it. It is the press
    // having been let go that prevents the click.
    Release(start - Vec2(0, 100));
    EXPECT_EQ(itemClicks, 0);
    EXPECT_GT(content.AnchoredPosition().y, 50);  // the list followed the finger up
}

TEST(ToggleTest, FlipsOnEachClickAndShowsItsCheckmark) {
    UiFixture f;
    scene::Node& canvas = f.MakeCanvas("Canvas");
    scene::Node& node = UiFixture::Box(canvas, "Music", UiFixture::PixelBox(0, 0, 100, 100));
    node.Add<ui::Blocker>();
    scene::Node& check = UiFixture::Box(node, "Check", RectTransform::Stretch());
    // The checkmark follows the initial value straight away, before any frame has run.
    auto& toggle = node.Add<ui::Toggle>({.isOn = true, .checkmark = check});
    EXPECT_TRUE(check.ActiveSelf());
    f.Tap({50, 50});
    EXPECT_FALSE(toggle.IsOn().Value());
    EXPECT_FALSE(check.ActiveSelf());
    f.Tap({50, 50});
    EXPECT_TRUE(toggle.IsOn().Value());
}

}  // namespace
}  // namespace px::testing
