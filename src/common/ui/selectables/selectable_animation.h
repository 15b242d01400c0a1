#pragma once

#include "core/tasks/cancellation.h"
#include "core/tasks/scheduler.h"
#include "core/tasks/task.h"
#include "engine/animation/animation_curve.h"

namespace px::ui_kit {

// Moves a control's look to the look of a visual state, frame by frame. A new state change cancels the running
// transition through its token; a cancelled transition leaves the look where its last sample put it.
class ISelectableAnimation {
public:
    virtual ~ISelectableAnimation() = default;

    virtual tasks::Task<> TransitionToNormal(float duration, tasks::CancellationToken token) = 0;
    virtual tasks::Task<> TransitionToHighlighted(float duration, tasks::CancellationToken token) = 0;
    virtual tasks::Task<> TransitionToPressed(float duration, tasks::CancellationToken token) = 0;
    virtual tasks::Task<> TransitionToDisabled(float duration, tasks::CancellationToken token) = 0;
    virtual tasks::Task<> TransitionToSelected(float duration, tasks::CancellationToken token) = 0;
};

// The look of one state; a look that is not enabled stands for the normal look.
struct SelectableAnimationStateConfig {
    bool isEnabled = true;
};

// A state animation of one target: it captures where the target stands when a transition starts and samples
// from there to the state's look along its curve (duration 0 or less: the end at once).
template <typename TConfig>
class SelectableAnimation : public ISelectableAnimation {
public:
    struct Looks {
        animation::AnimationCurve curve = animation::AnimationCurve::Linear(0, 0, 1, 1);
        TConfig normal;
        TConfig highlighted;
        TConfig pressed;
        TConfig disabled;
        TConfig selected;
    };

    tasks::Task<> TransitionToNormal(float duration, tasks::CancellationToken token) override {
        return Transition(looks_.normal, duration, std::move(token));
    }
    tasks::Task<> TransitionToHighlighted(float duration, tasks::CancellationToken token) override {
        return Transition(looks_.highlighted, duration, std::move(token));
    }
    tasks::Task<> TransitionToPressed(float duration, tasks::CancellationToken token) override {
        return Transition(looks_.pressed, duration, std::move(token));
    }
    tasks::Task<> TransitionToDisabled(float duration, tasks::CancellationToken token) override {
        return Transition(looks_.disabled, duration, std::move(token));
    }
    tasks::Task<> TransitionToSelected(float duration, tasks::CancellationToken token) override {
        return Transition(looks_.selected, duration, std::move(token));
    }

protected:
    explicit SelectableAnimation(Looks looks) : looks_(std::move(looks)) {}

    virtual void OnStartAnimation() {}
    virtual void OnEndAnimation() {}
    // Writes the look at progress v (clamped to 0..1) from the captured start.
    virtual void Sample(float v, const TConfig& config) = 0;

    static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

private:
    tasks::Task<> Transition(TConfig look, float duration, tasks::CancellationToken token) {
        if (!look.isEnabled) look = looks_.normal;
        OnStartAnimation();
        if (duration <= 0) {
            Sample(looks_.curve.Evaluate(1), look);
            OnEndAnimation();
            co_return;
        }
        float t = 0;
        for (;;) {
            if (t >= 1) {
                OnEndAnimation();
                co_return;
            }
            t += tasks::CurrentScheduler().DeltaTime() / duration;
            Sample(looks_.curve.Evaluate(t), look);
            co_await tasks::NextFrame(token);
        }
    }

    Looks looks_;
};

}  // namespace px::ui_kit
