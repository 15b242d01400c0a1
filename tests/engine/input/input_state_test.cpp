/*
 * Feeds InputState one batch of events per frame and checks what a reader sees until the next
 * batch. Touches are tracked by pointer id across frames, while text, back presses, backspaces and
 * pinches are replaced at each BeginFrame. A finished touch stays readable for one frame, so
 * readers that look once a frame still see how it ended.
 */
#include "engine/input/input_state.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace px::input {
namespace {

TEST(InputState, TouchGoesFromBeganThroughMovedAndStationaryToEndedThenAway) {
    InputState state;
    const std::vector<InputEvent> down{PointerDown{.pointerId = 3, .position = {10, 10}},
                                       PointerMove{.pointerId = 3, .position = {12, 15}}};
    state.BeginFrame(down);
    ASSERT_EQ(state.Touches().size(), 1u);
    Touch touch = state.Touches()[0];
    // A move in the same frame as the press doesn't turn the phase to Moved, but it does count:
    // the position is the latest one and the delta is (12 - 10, 15 - 10) = (2, 5).
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_TRUE(touch.beganThisFrame);
    EXPECT_EQ(touch.position, Vec2(12, 15));
    EXPECT_EQ(touch.delta, Vec2(2, 5));

    // A frame without events still has to be begun; that is what clears the delta and turns the
    // touch Stationary.
    state.BeginFrame({});
    touch = *state.FindTouch(3);
    EXPECT_EQ(touch.phase, TouchPhase::Stationary);
    EXPECT_FALSE(touch.beganThisFrame);
    EXPECT_EQ(touch.delta, Vec2(0, 0));

    // Pointer 9 was never pressed, so its move must not create a touch. For pointer 3 the delta
    // runs from the last position: 20 - 12 = 8.
    const std::vector<InputEvent> move{PointerMove{.pointerId = 3, .position = {20, 15}},
                                       PointerMove{.pointerId = 9, .position = {0, 0}}};
    state.BeginFrame(move);
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(state.Touches()[0].delta, Vec2(8, 0));

    const std::vector<InputEvent> up{PointerUp{.pointerId = 3, .position = {21, 15}}};
    state.BeginFrame(up);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(state.Touches()[0].position, Vec2(21, 15));
    state.BeginFrame({});
    EXPECT_TRUE(state.Touches().empty());
}

TEST(InputState, TapWithinOneFrameReadsAsBeganAndEnded) {
    InputState state;
    const std::vector<InputEvent> tap{PointerDown{.pointerId = 0, .position = {5, 5}},
                                      PointerUp{.pointerId = 0, .position = {5, 5}},
                                      PointerDown{.pointerId = 1, .position = {50, 50}}};
    state.BeginFrame(tap);
    ASSERT_EQ(state.Touches().size(), 2u);
    // One phase can't say both began and ended, so Ended wins and beganThisFrame keeps the press.
    // A reader testing for the Began phase alone would miss such a tap.
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(state.Touches()[0].beganThisFrame);
    EXPECT_EQ(state.Touches()[1].phase, TouchPhase::Began);
}

TEST(InputState, CancelledTouchesShowForOneFrame) {
    InputState state;
    const std::vector<InputEvent> down{PointerDown{.pointerId = 0}};
    state.BeginFrame(down);
    // Called between frames, the cancel shows up in the next BeginFrame.
    state.CancelTouches();
    state.BeginFrame({});
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Canceled);
    // The release of a cancelled pointer arrives late and must neither revive the touch nor report
    // it as Ended.
    const std::vector<InputEvent> late{PointerUp{.pointerId = 0}};
    state.BeginFrame(late);
    EXPECT_TRUE(state.Touches().empty());
}

TEST(InputState, BackTextAndPinchesLastOneFrame) {
    InputState state;
    const std::vector<InputEvent> events{
        Back{}, TextInput{.utf8 = "ab"}, Backspace{}, TextInput{.utf8 = "ç"}, Pinch{.center = {1, 2}, .factor = 1.5f},
        Back{}};
    state.BeginFrame(events);
    EXPECT_EQ(state.BackPresses(), 2);
    // Text of one frame is joined in order, and the backspace between the two pieces is only
    // counted, not applied to them.
    EXPECT_EQ(state.Text(), "abç");
    EXPECT_EQ(state.Backspaces(), 1);
    ASSERT_EQ(state.Pinches().size(), 1u);
    EXPECT_EQ(state.Pinches()[0].factor, 1.5f);

    state.BeginFrame({});
    EXPECT_EQ(state.BackPresses(), 0);
    EXPECT_TRUE(state.Text().empty());
    EXPECT_EQ(state.Backspaces(), 0);
    EXPECT_TRUE(state.Pinches().empty());
}

}  // namespace
}  // namespace px::input
