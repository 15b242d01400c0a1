/*
 * Scales nodes in endless pulses, either through a tween sequence whose end is awaited or through
 * a coroutine that reads a curve every frame. The toggle component runs a looping animation in its
 * own scope and cancels that scope before it starts or stops the loop.
 */
#include "common/ui/animations/looping_animations.h"

#include <cmath>

#include "core/random/random.h"
#include "core/tasks/scheduler.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tween_awaiting.h"
#include "engine/animation/tween_runner.h"
#include "engine/animation/tween_settings.h"
#include "engine/app/engine.h"
#include "engine/app/frame_time.h"
#include "engine/scene/scene_manager.h"

namespace px::ui_kit {

tasks::Task<> SerializableLoopingAnimation::Play() {
    isPlaying_ = true;
    co_await PlayInternal();
}

tasks::Task<> SmoothScaleLoopingAnimation::PlayInternal() {
    animationTween_.Complete();
    scene::Node& target = *settings_.target;
    auto scaleTo = [&target](float to, float duration) {
        return animation::TweenSettings<float>{
            .get = [&target] { return target.LocalScale().x; },
            .set = [&target](const float& scale) { target.SetLocalScale({scale, scale}); },
            .to = to,
            .duration = duration,
            .ease = animation::Ease::InOutQuad,
            .lifetime = target.Lifetime(),
        };
    };
    animation::Sequence sequence;
    // From scale 1 with a range of 0.9 to 1.1 and a duration of 2, this lead-in takes 1 second to
    // reach 0.9; a node already at 0.9 goes straight to the pulse.
    if (target.LocalScale().x != settings_.scaleRange.x)
        sequence.Append(scaleTo(settings_.scaleRange.x, settings_.duration * 0.5f));
    auto pulse = scaleTo(settings_.scaleRange.y, settings_.duration);
    pulse.cycles = animation::Endless;
    pulse.loop = animation::LoopKind::Yoyo;
    sequence.Append(std::move(pulse));
    animationTween_ = target.Scenes().GetEngine().Tweens().Play(std::move(sequence));
    co_await animation::WhenEnded(animationTween_);
}

void SmoothScaleLoopingAnimation::Reset() {
    // The tween is completed before the scale is written, so that its last value cannot replace
    // originalScale.
    animationTween_.Complete();
    if (settings_.target) settings_.target->SetLocalScale({settings_.originalScale, settings_.originalScale});
}

void TogglePlayLoopingAnimation::OnModelChanged(const bool& isPlaying) {
    loop_.Cancel();
    SerializableLoopingAnimation& looping = *settings_.loopingAnimation;
    // With invertIsPlaying set, a false model plays and a true one stops. A disabled component
    // takes the stop branch for either value.
    if (isPlaying != settings_.invertIsPlaying && Enabled()) {
        loop_.Start(&SerializableLoopingAnimation::Play, &looping).Forget();
    } else {
        looping.Stop();
    }
}

void AnimateScale::OnEnabled() {
    StartRoutine(&AnimateScale::Pulse, this).Forget();
}

tasks::Task<> AnimateScale::Pulse() {
    const float duration = settings_.duration;
    float t = settings_.randomizePosition ? GetEngine().GetRandom().Range(0.0f, duration) : 0.0f;
    for (;;) {
        // The remainder carries over the wrap: with a duration of 2, t at 1.95 plus a delta of 0.1
        // gives 0.05, and the curve is read at 0.025. The duration must be above zero, as it is
        // the divisor in both places.
        t = std::fmod(t + Time().delta, duration);
        const float scale = settings_.scaleRange.x +
                            (settings_.scaleRange.y - settings_.scaleRange.x) * settings_.curve.Evaluate(t / duration);
        GetNode().SetLocalScale({scale, scale});
        co_await tasks::NextFrame();
    }
}

}  // namespace px::ui_kit
