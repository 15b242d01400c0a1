/*
 * Turns a button's state changes into animated transitions and, for the holdable kind, a long
 * press into repeated clicks. The constructor subscribes to the base button's state stream; each
 * change goes through DoStateTransition, which replaces the running transition and then forwards
 * the state to the linked buttons. Holding runs beside this: a pointer press sets a flag, Update
 * measures frame time while it is set, and Release clears the flag, timer and repeat count
 * together.
 */
#include "common/ui/selectables/custom_button.h"

#include "core/log/log.h"
#include "engine/app/frame_time.h"
#include "engine/scene/node.h"

namespace px::ui_kit {

CustomButton::CustomButton(Settings settings)
    : ui::Button(std::move(settings.button)),
      transitionDuration_(std::move(settings.transitionDuration)),
      animation_(std::move(settings.animation)),
      otherButtonsToTransition_(std::move(settings.otherButtonsToTransition)),
      onPointerDown_(std::move(settings.onPointerDown)),
      stateChanges_(StateChanges().Subscribe(
          [this](const ui::StateChange& change) { DoStateTransition(change.state, change.instant, true); })) {}

void CustomButton::DoStateTransition(ui::SelectionState state, bool instant, bool ignorePreviousState) {
    if (state == currentState_ && !ignorePreviousState) return;
    try {
        currentState_ = state;
        // The old source stays cancelled, so a new one has to be in place before its token goes to
        // the next transition.
        current_.Cancel();
        current_ = {};
        if (state == ui::SelectionState::Pressed && onPointerDown_) onPointerDown_();
        if (animation_) {
            const float duration = instant ? 0 : transitionDuration_.Value();
            ISelectableAnimation& animation = *animation_;
            auto transition = &ISelectableAnimation::TransitionToNormal;
            switch (state) {
                case ui::SelectionState::Normal: transition = &ISelectableAnimation::TransitionToNormal; break;
                case ui::SelectionState::Highlighted:
                    transition = &ISelectableAnimation::TransitionToHighlighted;
                    break;
                case ui::SelectionState::Pressed: transition = &ISelectableAnimation::TransitionToPressed; break;
                case ui::SelectionState::Selected: transition = &ISelectableAnimation::TransitionToSelected; break;
                case ui::SelectionState::Disabled: transition = &ISelectableAnimation::TransitionToDisabled; break;
            }
            StartRoutine(transition, &animation, duration, current_.Token()).Forget();
        }
        // Passing true skips the early return in the other button, so it restarts even if already
        // in this state; the state check would therefore not stop a ring of buttons.
        for (const auto& other : otherButtonsToTransition_)
            if (other) other->DoStateTransition(state, instant, true);
    } catch (...) {
        log::CurrentException(GetNode().Name() + ": button state transition");
    }
}

void CustomButton::Start() {
    ui::Button::Start();
    // currentState_ begins as Normal, so without ignorePreviousState a fresh button would return
    // early and not apply that look here.
    DoStateTransition(currentState_, true, true);
}

void CustomButton::OnDisabled() {
    ui::Button::OnDisabled();
    current_.Cancel();
}

void HoldableCustomButton::OnPointerDown(const ui::PointerEvent& event) {
    CustomButton::OnPointerDown(event);
    if (Enabled() && IsInteractable()) isHeld_.Set(true);
}

void HoldableCustomButton::OnPointerUp(const ui::PointerEvent& event) {
    CustomButton::OnPointerUp(event);
    Release();
}

void HoldableCustomButton::Update() {
    CustomButton::Update();
    if (!isHeld_.Value()) return;
    timer_ += Time().delta;
    // The casts keep the fraction: with the default settings, 5 repeats out of 10 give 0.5 and a
    // wait of 0.3 s.
    const float threshold =
        holdTimeCurve_.Evaluate(static_cast<float>(holdClickCount_) / static_cast<float>(heldAmountMaxCurve_));
    if (timer_ >= threshold) {
        Click();
        timer_ = 0;
        ++holdClickCount_;
    }
}

void HoldableCustomButton::OnDisabled() {
    CustomButton::OnDisabled();
    // Ends the hold here too, so a button disabled while pressed does not go on clicking when
    // enabled again.
    Release();
}

void HoldableCustomButton::Release() {
    isHeld_.Set(false);
    timer_ = 0;
    holdClickCount_ = 0;
}

}  // namespace px::ui_kit
