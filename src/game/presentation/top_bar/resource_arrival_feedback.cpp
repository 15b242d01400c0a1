#include "game/presentation/top_bar/resource_arrival_feedback.h"

#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/app/frame_time.h"

namespace px::presentation::top_bar {

void ResourceArrivalFeedback::OnEnabled() {
    if (!settings_.flyingIcons) return;
    // The worth still on the way falls exactly when icons arrive.
    outstanding_ = settings_.flyingIcons->TotalOutstandingAmount().Subscribe(
        [this, previous = std::optional<float>()](float amount) mutable {
            const bool arrived = previous && amount < *previous;
            previous = amount;
            if (arrived) OnArrived();
        });
}

void ResourceArrivalFeedback::OnDisabled() {
    outstanding_.Dispose();
    bump_.Complete();
}

void ResourceArrivalFeedback::OnArrived() {
    // A presenter that loses its controller or is being disabled drops what is on the way: nothing has arrived,
    // and this counter may be going too.
    const flying_icons::FlyingIconsPresenter* icons = settings_.flyingIcons.Get();
    if (!Enabled() || !icons || !icons->Enabled() || !icons->Model().Value()) return;
    const double now = Time().time;
    if (!lastSound_ || now - *lastSound_ >= settings_.minSecondsBetweenSounds) {
        if (settings_.arriveSound && settings_.arriveSound.HasValue()) {
            if (const auto sound = settings_.arriveSound.Value()) {
                sound->Play();
                lastSound_ = now;
            }
        }
    }
    scene::Node* target = settings_.bumpTarget.Get();
    if (!target || bump_.IsPlaying()) return;
    const float bump = settings_.bump;
    bump_ = GetEngine().Tweens().Play(animation::TweenSettings<Vec2>{
        .get = [target] { return target->LocalScale(); },
        .set = [target](Vec2 scale) { target->SetLocalScale(scale); },
        .to = {bump, bump},
        .from = Vec2{1, 1},
        .duration = settings_.bumpSeconds / 2,
        .ease = animation::Ease::OutQuad,
        .cycles = 2,
        .loop = animation::LoopKind::Yoyo,
        .lifetime = target->Lifetime(),
    });
}

}  // namespace px::presentation::top_bar
