/*
 * Drives buttons and toggles by pointer or by value and checks the looks and clicks that come out.
 * The button fixture lays a button on a canvas and steps a frame, and the tests then press,
 * release and step on. The scaling animation writes to a separate root node, so that node's x
 * scale tells which look is showing. Checks made straight after a call expect an immediate change,
 * while those between steps expect a transition under way.
 */
#include "common/ui/selectables/custom_button.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/ui/selectables/custom_toggle.h"
#include "common/ui/selectables/selectable_animations.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

namespace px::ui_kit {
namespace {

using ::testing::ElementsAre;

// Normal scale 1, highlighted 1.1 (not enabled: normal), pressed 0.5, selected 2.
std::shared_ptr<ScaleSelectableAnimation> Scaling(scene::Node& target) {
    // Each enabled look has its own scale, so one number identifies the state. A scale of 1.1
    // should not appear, because the highlighted look is off and normal's 1 stands in for it.
    return std::make_shared<ScaleSelectableAnimation>(
        target, ScaleSelectableAnimation::Looks{.normal = {{}, 1},
                                                .highlighted = {{.isEnabled = false}, 1.1f},
                                                .pressed = {{}, 0.5f},
                                                .disabled = {{}, 0.8f},
                                                .selected = {{}, 2}});
}

// A button of 200 × 100 pixels at (400, 1000) on a screen canvas.
class CustomButtonTest : public ::testing::Test, public testing::UiFixture {
protected:
    // The settings type follows from T, so the same helper builds a plain or a holdable button.
    // Clicks are subscribed before the first frame runs, and the button is returned only after
    // that frame.
    template <typename T = CustomButton>
    T& Button(typename T::Settings settings) {
        scene::Node& node = Box(canvas, "Buy", PixelBox(400, 1000, 200, 100));
        node.Add<ui::Blocker>();
        T& button = node.Add<T>(std::move(settings));
        clicks = button.OnClick().Subscribe([this](rx::Unit) { ++clickCount; });
        Step();
        return button;
    }

    // Middle of the button's box: 400 + 200 / 2 and 1000 + 100 / 2.
    static constexpr Vec2 Centre{500, 1050};
    scene::Node& canvas = MakeCanvas("Canvas");
    // A root outside the canvas, so scaling it does not change the box that the pointer has to
    // hit.
    scene::Node& look = Kept().CreateRoot("look");
    int clickCount = 0;
    rx::Subscription clicks;
};

TEST_F(CustomButtonTest, AnInterruptedTransitionStartsTheNextFromWhereItStood) {
    Button({.transitionDuration = {.defaultValue = 0.5f}, .animation = Scaling(look)});
    EXPECT_EQ(look.LocalScale().x, 1);
    Press(Centre);
    // Ten frames of 1/60 s are about a third of the 0.5 s transition, so the scale must lie
    // between 1 and 0.5; the bounds leave room for easing.
    for (int i = 0; i < 10; ++i) Step();
    const float pressedPart = look.LocalScale().x;
    EXPECT_LT(pressedPart, 0.9f);
    EXPECT_GT(pressedPart, 0.6f);
    // Released over it: highlighted, whose look is not enabled, so back towards normal from where it stood.
    Release(Centre);
    EXPECT_GT(look.LocalScale().x, pressedPart);
    EXPECT_LT(look.LocalScale().x, 1);
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(look.LocalScale().x, 1);
    EXPECT_EQ(clickCount, 1);
}

TEST_F(CustomButtonTest, APressRaisesOnPointerDownAndForwardsItsStatesWithoutAnAnimationOfItsOwn) {
    // Lies far from the pressed point, so its state can change only through the other button.
    scene::Node& mirror = Box(canvas, "Mirror", PixelBox(0, 0, 10, 10));
    // With a duration of zero the forwarded look can be checked without stepping frames.
    auto& other = mirror.Add<CustomButton>({.transitionDuration = {.defaultValue = 0}, .animation = Scaling(look)});
    int downs = 0;
    Button({.otherButtonsToTransition = {other}, .onPointerDown = [&downs] { ++downs; }});
    Press(Centre);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(other.CurrentState(), ui::SelectionState::Pressed);
    EXPECT_EQ(look.LocalScale().x, 0.5f);
    Release(Centre);
    EXPECT_EQ(look.LocalScale().x, 1);
}

TEST_F(CustomButtonTest, AStartedButtonSnapsToItsStateAndADisabledOneAnimatesToItsLook) {
    CustomButton& button = Button({.transitionDuration = {.defaultValue = 0.2f}, .animation = Scaling(look)});
    button.SetInteractable(false);
    // Thirty frames are 0.5 s, well past the 0.2 s transition.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_FLOAT_EQ(look.LocalScale().x, 0.8f);
}

TEST_F(CustomButtonTest, AHeldButtonRepeatsItsClickByItsCurveAndClicksOnRelease) {
    // The curve is flat at 0.5, so the wait before every repeat is half a second.
    auto& button = Button<HoldableCustomButton>({.holdTimeCurve = animation::AnimationCurve::Linear(0, 0.5f, 1, 0.5f)});
    std::vector<int> clickFrames;
    rx::Subscription noted = button.OnClick().Subscribe(
        [&](rx::Unit) { clickFrames.push_back(static_cast<int>(engine.Time().frameCount)); });
    // The press is handled in the frame after the current one, and the first wait is measured from
    // there.
    const auto pressedAt = engine.Time().frameCount + 1;
    Press(Centre);
    EXPECT_TRUE(button.IsHeld().Value());
    // Two waits end after about 60 frames and a third would need about 90, so 65 leaves room for
    // rounding without a further repeat.
    for (int i = 0; i < 65; ++i) Step();
    Release(Centre);
    EXPECT_FALSE(button.IsHeld().Value());
    ASSERT_EQ(clickFrames.size(), 3u);
    // Thirty frames of 1/60 s reach 0.5 s (give or take a frame of rounding), then thirty more, then the release.
    EXPECT_NEAR(clickFrames[0] - pressedAt, 30, 1);
    EXPECT_NEAR(clickFrames[1] - clickFrames[0], 30, 1);
    EXPECT_EQ(clickFrames[2], engine.Time().frameCount);
}

TEST_F(CustomButtonTest, AToggleShowsItsValueAtOnceWhenItStartsAndAnimatesChanges) {
    scene::Node& node = Box(canvas, "Sound", PixelBox(0, 0, 100, 100));
    auto& toggle = node.Add<ui::Toggle>({.isOn = true});
    node.Add<CustomToggle>({.transitionDuration = {.defaultValue = 0.5f}, .animation = Scaling(look)});
    Step();
    // One frame is far too short for a 0.5 s transition, so a scale of 2 means the first value was
    // set directly.
    EXPECT_EQ(look.LocalScale().x, 2);
    toggle.SetIsOn(false);
    Step();
    EXPECT_GT(look.LocalScale().x, 1);
    EXPECT_LT(look.LocalScale().x, 2);
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(look.LocalScale().x, 1);
}

TEST(SelectableAnimationTest, ADurationOfZeroReachesTheLookWithinTheCall) {
    testing::EngineFixture fixture;
    scene::Node& target = fixture.Kept().CreateRoot("target");
    // With no graphics the fade has nothing to colour, yet the composite must still finish at once
    // with both of its parts.
    std::vector<scene::Ref<ui::Graphic>> none;
    auto colour = std::make_shared<FadeSelectableAnimation>(
        none, FadeSelectableAnimation::Looks{.normal = {{}, 1}, .pressed = {{}, 0.25f}});
    CompositeSelectableAnimation both({Scaling(target), colour});
    tasks::Task<> pressed = both.TransitionToPressed(0, {});
    EXPECT_TRUE(pressed.IsDone());
    EXPECT_EQ(target.LocalScale().x, 0.5f);
    tasks::Task<> highlighted = both.TransitionToHighlighted(0, {});
    EXPECT_EQ(target.LocalScale().x, 1);
}

}  // namespace
}  // namespace px::ui_kit
