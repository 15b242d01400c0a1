/*
 * Folds a frame's events into a list of touches, plus pinches, text and counters that hold for
 * that frame only. BeginFrame first ages what the last frame left, then applies the events in
 * order, so later events see the effect of earlier ones. A released touch stays listed with its
 * final position until the next BeginFrame drops it. A Pause event by itself cancels nothing here;
 * that takes a call to CancelTouches.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace px::input {

namespace {

// Joins the lambdas into one callable; the using line puts their call operators in one overload
// set, so that std::visit can choose by event type.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

bool Over(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void InputState::BeginFrame(std::span<const InputEvent> events) {
    // Has to come before the loop, which would otherwise turn finished touches back into
    // stationary ones.
    std::erase_if(touches_, Over);
    for (Touch& touch : touches_) {
        touch.phase = cancelPending_ ? TouchPhase::Canceled : TouchPhase::Stationary;
        touch.delta = {0, 0};
        touch.beganThisFrame = false;
    }
    // The cancel has reached only what was already held; a press among this frame's events still
    // begins normally.
    cancelPending_ = false;
    pinches_.clear();
    text_.clear();
    backPresses_ = 0;
    backspaces_ = 0;

    // The pointer is good only until touches_ grows, so each handler looks its touch up again.
    auto find = [this](int64_t id) {
        const auto it = std::ranges::find_if(touches_, [id](const Touch& touch) { return touch.id == id; });
        return it == touches_.end() ? nullptr : &*it;
    };
    for (const InputEvent& event : events) {
        // Exact types win over the generic last handler, which swallows Pause, Focus, Resize and
        // Quit.
        std::visit(Overloaded{
                       [&](const PointerDown& down) {
                           Touch* touch = find(down.pointerId);
                           // A second press without a release: the platform lost the release; start afresh.
                           if (!touch) touch = &touches_.emplace_back(Touch{.id = down.pointerId});
                           *touch = {.id = down.pointerId,
                                     .position = down.position,
                                     .delta = {0, 0},
                                     .phase = TouchPhase::Began,
                                     .beganThisFrame = true};
                       },
                       [&](const PointerMove& move) {
                           Touch* touch = find(move.pointerId);
                           if (!touch || Over(*touch)) return;
                           // Moves add up: x from 10 to 14 and back to 12 gives 4 - 2 = 2, the net
                           // way of the frame.
                           touch->delta += move.position - touch->position;
                           touch->position = move.position;
                           if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                       },
                       [&](const PointerUp& up) {
                           Touch* touch = find(up.pointerId);
                           if (!touch || Over(*touch)) return;
                           touch->delta += up.position - touch->position;
                           touch->position = up.position;
                           touch->phase = TouchPhase::Ended;
                       },
                       [&](const Pinch& pinch) { pinches_.push_back(pinch); },
                       [&](const Back&) { ++backPresses_; },
                       [&](const TextInput& input) { text_ += input.utf8; },
                       [&](const Backspace&) { ++backspaces_; },
                       [](const auto&) {},
                   },
                   event);
    }
}

// Also finds touches that ended or were cancelled this frame. The pointer holds until the next
// BeginFrame.
const Touch* InputState::FindTouch(int64_t id) const {
    const auto it = std::ranges::find_if(touches_, [id](const Touch& touch) { return touch.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

void InputState::CancelTouches() {
    cancelPending_ = true;
}

}  // namespace px::input
