#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/selectables/selectable_animation.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/selectable.h"

namespace px::ui_kit {

// A button whose visual states are shown by a state animation rather than a tint: every state change cancels the
// running transition and starts one to the new state's look (instantly on enabling). It can pass its states on to
// other buttons, which must not lead back to it. An error inside a transition is logged and the button goes on.
class CustomButton : public ui::Button {
public:
    struct Settings {
        ui::Button::Settings button;
        // Seconds of a transition; a local value or a shared asset.
        reactive_assets::ReactiveAssetReference<float>::Settings transitionDuration{.defaultValue = 0.1f};
        std::shared_ptr<ISelectableAnimation> animation;
        std::vector<scene::Ref<CustomButton>> otherButtonsToTransition;
        // Raised on every change to the pressed state, with or without an animation.
        std::function<void()> onPointerDown;
    };
    explicit CustomButton(Settings settings);

    void DoStateTransition(ui::SelectionState state, bool instant, bool ignorePreviousState);
    ui::SelectionState CurrentState() const { return currentState_; }

protected:
    void Start() override;
    void OnDisabled() override;

private:
    reactive_assets::ReactiveAssetReference<float> transitionDuration_;
    std::shared_ptr<ISelectableAnimation> animation_;
    std::vector<scene::Ref<CustomButton>> otherButtonsToTransition_;
    std::function<void()> onPointerDown_;
    tasks::CancellationSource current_;
    ui::SelectionState currentState_ = ui::SelectionState::Normal;
    rx::Subscription stateChanges_;
};

// A CustomButton that repeats its click while held: the n-th repeat (from 0) comes holdTimeCurve(n /
// heldAmountMaxCurve) seconds of frame time after the one before (after the press, for the first). The click on
// release still comes.
class HoldableCustomButton final : public CustomButton {
public:
    struct Settings {
        CustomButton::Settings button;
        int heldAmountMaxCurve = 10;
        animation::AnimationCurve holdTimeCurve = animation::AnimationCurve::Linear(0, 0.5f, 1, 0.1f);
    };
    explicit HoldableCustomButton(Settings settings)
        : CustomButton(std::move(settings.button)),
          heldAmountMaxCurve_(settings.heldAmountMaxCurve),
          holdTimeCurve_(std::move(settings.holdTimeCurve)) {}

    const rx::ReadOnlyProperty<bool>& IsHeld() const { return isHeld_; }

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisabled() override;

private:
    void Release();

    rx::Property<bool> isHeld_{false};
    int heldAmountMaxCurve_;
    animation::AnimationCurve holdTimeCurve_;
    float timer_ = 0;
    int holdClickCount_ = 0;
};

}  // namespace px::ui_kit
