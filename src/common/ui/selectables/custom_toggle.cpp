/*
 * Mirrors a toggle's value into a state animation: Start shows the current value with duration 0,
 * and the subscription made in OnEnabled passes later changes to Show.
 */
#include "common/ui/selectables/custom_toggle.h"

#include "engine/scene/node.h"

namespace px::ui_kit {

void CustomToggle::OnEnabled() {
    if (!toggle_) toggle_ = GetNode().Get<ui::Toggle>();
    // Skip(1) drops the value delivered on subscribing, which is not a change to animate.
    valueChanged_ = toggle_->IsOn().AsObservable().Skip(1).Subscribe(
        [this](const bool& isOn) { Show(isOn, transitionDuration_.Value()); });
}

void CustomToggle::Start() {
    Show(toggle_->IsOn().Value(), 0);
}

void CustomToggle::OnDisabled() {
    valueChanged_.Dispose();
    current_.Cancel();
}

void CustomToggle::Show(bool isOn, float duration) {
    current_.Cancel();
    current_ = {};
    if (!animation_) return;
    auto transition = isOn ? &ISelectableAnimation::TransitionToSelected : &ISelectableAnimation::TransitionToNormal;
    StartRoutine(transition, animation_.get(), duration, current_.Token()).Forget();
}

}  // namespace px::ui_kit
