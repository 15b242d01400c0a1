/*
 * Builds a tween sequence for each show or hide effect, plays it on the engine's tween runner and
 * waits for its end before calling onComplete. The running tween stays in sequence_, through which
 * Reset completes it before Play or Skip writes new values to the target. Play needs its target to
 * be set, while Skip leaves an empty reference alone.
 */
#include "common/ui/animations/ui_animations.h"

#include "core/tasks/scheduler.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tween_awaiting.h"
#include "engine/animation/tween_runner.h"
#include "engine/animation/tween_settings.h"
#include "engine/app/engine.h"

namespace px::ui_kit {

namespace {

animation::TweenRunner& RunnerOf(const scene::Component& component) {
    return component.GetEngine().Tweens();
}

// The getter and setter hold the group by reference, so the group's lifetime is handed over to
// bound the tween's.
animation::TweenSettings<float> AlphaTween(ui::CanvasGroup& group, float to, float duration) {
    return {
        .get = [&group] { return group.Alpha(); },
        .set = [&group](const float& alpha) { group.SetAlpha(alpha); },
        .to = to,
        .duration = duration,
        .ease = animation::Ease::Linear,
        .lifetime = group.Lifetime(),
    };
}

}  // namespace

tasks::Routine FadeOutUIAnimation::Play(std::function<void()> onComplete) {
    // An earlier fade is completed before alpha goes to 1; done later, its end value could replace
    // the starting alpha.
    Reset();
    ui::CanvasGroup& group = *settings_.fadeTarget;
    group.SetAlpha(1);
    sequence_.Complete();
    animation::Sequence sequence;
    // With a delay of 0.5 and a duration of 0.2, the group stays opaque for half a second and
    // onComplete follows after about 0.7 seconds.
    if (settings_.delayInSeconds > 0) sequence.AppendInterval(settings_.delayInSeconds);
    sequence.Append(AlphaTween(group, 0, settings_.durationInSeconds));
    sequence_ = RunnerOf(group).Play(std::move(sequence));
    co_await animation::WhenEnded(sequence_);
    if (onComplete) onComplete();
}

void FadeOutUIAnimation::Skip() {
    // A fade left running would write its own alpha again on a later frame, over the one set here.
    Reset();
    if (settings_.fadeTarget) settings_.fadeTarget->SetAlpha(0);
}

tasks::Routine FadeInUIAnimation::Play(std::function<void()> onComplete) {
    settings_.fadeTarget->GetNode().SetActive(false);
    co_await tasks::NextFrame();
    Reset();
    sequence_.Stop();
    ui::CanvasGroup& group = *settings_.fadeTarget;
    // Alpha drops to 0 while the node is still inactive, so that activating it does not flash the
    // content at its old alpha.
    group.SetAlpha(0);
    group.GetNode().SetActive(true);
    animation::Sequence sequence;
    sequence.Append(AlphaTween(group, 1, settings_.durationInSeconds));
    sequence_ = RunnerOf(group).Play(std::move(sequence));
    co_await animation::WhenEnded(sequence_);
    if (onComplete) onComplete();
}

void FadeInUIAnimation::Skip() {
    Reset();
    if (settings_.fadeTarget) settings_.fadeTarget->SetAlpha(1);
}

tasks::Routine PopUpAnimation::Play(std::function<void()> onComplete) {
    Reset();
    scene::Node& target = *settings_.scaleTarget;
    const animation::AnimationCurve& curve = settings_.config->scalingCurve;
    // The curve supplies the start, the end and the easing. With the default config the scale runs
    // from 0 to 1 in 0.3 seconds and stands at 0.5 after 0.15. The config must not be null.
    const float start = curve.Evaluate(0);
    target.SetLocalScale({start, start});
    sequence_.Complete();
    animation::Sequence sequence;
    sequence.Append(animation::TweenSettings<float>{
        .get = [&target] { return target.LocalScale().x; },
        .set = [&target](const float& scale) { target.SetLocalScale({scale, scale}); },
        .to = curve.Evaluate(1),
        .duration = settings_.config->duration,
        .ease = curve,
        .lifetime = target.Lifetime(),
    });
    sequence_ = target.Scenes().GetEngine().Tweens().Play(std::move(sequence));
    co_await animation::WhenEnded(sequence_);
    if (onComplete) onComplete();
}

void PopUpAnimation::Skip() {
    Reset();
    if (settings_.scaleTarget) settings_.scaleTarget->SetLocalScale({1, 1});
}

tasks::Routine SlideAnimation::Play(std::function<void()> onComplete) {
    Reset();
    ui::RectTransform& target = *settings_.slideTarget;
    // The pivot is put at its start before the tween is built, as the tween is given only an end
    // value. With the default settings both pivots are equal, so nothing moves, yet onComplete
    // still waits out the 0.2 seconds.
    target.SetPivot(settings_.startPivot);
    sequence_.Complete();
    animation::Sequence sequence;
    sequence.Append(animation::TweenSettings<Vec2>{
        .get = [&target] { return target.Pivot(); },
        .set = [&target](const Vec2& pivot) { target.SetPivot(pivot); },
        .to = settings_.endPivot,
        .duration = settings_.durationInSeconds,
        .ease = animation::Ease::OutQuad,
        .lifetime = target.Lifetime(),
    });
    sequence_ = RunnerOf(target).Play(std::move(sequence));
    co_await animation::WhenEnded(sequence_);
    if (onComplete) onComplete();
}

void SlideAnimation::Skip() {
    Reset();
    if (settings_.slideTarget) settings_.slideTarget->SetPivot(settings_.endPivot);
}

}  // namespace px::ui_kit
