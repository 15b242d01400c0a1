/*
 * Both players watch their effect's IsPlaying, start a routine when it turns true, and mark the
 * effect completed once a scaled delay has passed. They differ in what they start and how they
 * find the delay: one uses a clip's length, the other the longest particle duration.
 */
#include "common/ui/screen_effects/screen_effect_players.h"

#include <algorithm>

#include "core/tasks/scheduler.h"

namespace px::ui_kit {

void ScreenEffectPlayer::OnModelChanged(const std::shared_ptr<IScreenEffect>& effect) {
    ModelSubscriptions() += effect->IsPlaying().Subscribe([this](const bool& playing) {
        if (playing) OnPlay();
    });
}

void ScreenEffectPlayer::OnPlay() {
    StartRoutine(&ScreenEffectPlayer::PlayRoutine, this).Forget();
}

tasks::Task<> ScreenEffectPlayer::PlayRoutine() {
    // The configured duration also applies when no animator is set, whatever useCustomDuration
    // says; an animator without a default clip gives 0.
    float seconds = settings_.duration;
    if (settings_.animation) {
        ClipAnimator& animator = *settings_.animation;
        animator.PlayDefault();
        if (!settings_.useCustomDuration) {
            const animation::AnimationClip* clip = animator.DefaultClip();
            seconds = clip ? clip->Length() : 0;
        }
    }
    co_await tasks::Delay(seconds, tasks::DelayClock::Scaled);
    // The model is read again after the delay, since it may have changed or gone meanwhile.
    if (const std::shared_ptr<IScreenEffect> effect = Model().Value()) effect->MarkAsCompleted();
}

void ScreenEffectParticlesPlayer::OnModelChanged(const std::shared_ptr<IScreenEffect>& effect) {
    ModelSubscriptions() += effect->IsPlaying().Subscribe([this](const bool& playing) {
        if (playing) OnPlay();
    });
}

void ScreenEffectParticlesPlayer::OnPlay() {
    StartRoutine(&ScreenEffectParticlesPlayer::PlayRoutine, this).Forget();
}

tasks::Task<> ScreenEffectParticlesPlayer::PlayRoutine() {
    float longest = 0;
    for (const auto& system : settings_.particleSystems) {
        if (!system) continue;
        system->Play();
        // Systems of 1.5 and 2 seconds give a wait of 2; with no system set it stays 0.
        longest = std::max(longest, system->GetSettings().duration);
    }
    co_await tasks::Delay(settings_.useCustomDuration ? settings_.duration : longest, tasks::DelayClock::Scaled);
    if (const std::shared_ptr<IScreenEffect> effect = Model().Value()) effect->MarkAsCompleted();
}

}  // namespace px::ui_kit
