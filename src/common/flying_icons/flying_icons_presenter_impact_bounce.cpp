/*
 * Takes each fall in a listed presenter's outstanding amount for an arrival and answers it with a
 * punch on the target's local position. The subscriptions made in OnEnabled last until OnDisabled.
 * All presenters share one tween handle, so an arrival at one of them ends a punch started by
 * another.
 */
#include "common/flying_icons/flying_icons_presenter_impact_bounce.h"

#include <optional>

#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"

namespace px::flying_icons {

void FlyingIconsPresenterImpactBounce::OnEnabled() {
    for (const auto& presenter : settings_.flyingIconsPresenters) {
        if (!presenter) continue;
        // Captured by value, so each subscription compares only with its own presenter's last
        // amount. The amounts 10, 30, 20 punch once, at 20: the first has nothing before it and
        // the second is a rise.
        std::optional<float> previous;
        subscriptions_ += presenter->TotalOutstandingAmount().Subscribe([this, previous](float amount) mutable {
            const bool arrived = previous && amount < *previous;
            previous = amount;
            if (arrived) Punch();
        });
    }
}

void FlyingIconsPresenterImpactBounce::OnDisabled() {
    subscriptions_.Clear();
    tween_.Complete();
}

void FlyingIconsPresenterImpactBounce::Punch() {
    scene::Ref<scene::Node> target = settings_.flyingIconBounceTarget;
    if (!target) return;
    // The running punch ends where it began, so that the new one swings about the resting place.
    tween_.Complete();
    const Shake& shake = settings_.flyingIconShakeSettings;
    tween_ = GetEngine().Tweens().Play(
        animation::PunchSettings<Vec2>{.get = [target] { return target->LocalPosition(); },
                                       .set = [target](const Vec2& position) { target->SetLocalPosition(position); },
                                       .strength = shake.strength,
                                       .duration = shake.duration,
                                       .frequency = shake.frequency,
                                       .decay = shake.decay,
                                       .lifetime = target->Lifetime()});
}

}  // namespace px::flying_icons
