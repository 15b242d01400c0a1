/*
 * Places the drill from the ship's progress streams, one phase at a time. The reload flag picks
 * the phase: SwitchPhase drops the old phase's subscription, ends its shake and follows either the
 * reload or the attack progress through PlaceDrill.
 */
#include "game/presentation/ships/asteroid_drill_building_presenter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"

namespace px::presentation::ships {

void AsteroidDrillBuildingPresenter::OnModelChanged(const std::shared_ptr<px::ships::IAsteroidDrillBuilding>& ship) {
    ship_ = ship;
    // ship_ is set before this, because SwitchPhase takes the ship from it and starts no phase
    // without one.
    ModelSubscriptions() += ship->IsReloading().Subscribe([this](bool reloading) { SwitchPhase(reloading); });
    ModelSubscriptions() += ship->Position().Subscribe([this](Vec2 position) {
        if (scene::Node* target = settings_.idleAnimationTarget.Get()) target->SetWorldPosition(position);
    });
}

void AsteroidDrillBuildingPresenter::OnModelChangedToNull() {
    stateDisposables_.Clear();
    shakeSequence_.Stop();
    ship_.reset();
}

// A progress outside 0..1 is clamped to the ends. With the default places, 0.5 on the way down
// gives y = −0.15.
void AsteroidDrillBuildingPresenter::PlaceDrill(Vec2 from, Vec2 to, float progress) {
    if (scene::Node* target = settings_.moveTarget.Get())
        target->SetLocalPosition(from + (to - from) * std::clamp(progress, 0.0f, 1.0f));
}

void AsteroidDrillBuildingPresenter::SwitchPhase(bool reloading) {
    // Without this the old phase's progress would go on moving the drill against the new one.
    stateDisposables_.Clear();
    shakeSequence_.Complete();
    const std::shared_ptr<px::ships::IAsteroidDrillBuilding> ship = ship_.lock();
    if (!ship) return;
    if (reloading) {
        stateDisposables_ += ship->ReloadProgress().Subscribe([this](float progress) {
            PlaceDrill(settings_.bottomDrillPosition, settings_.topDrillPosition, progress);
        });
        return;
    }
    scene::Node* shake = settings_.shakeTarget.Get();
    const float duration = ship->DrillConfig().attackDurationSeconds;
    if (shake && Enabled() && duration > 0) {
        // The settings give seconds per offset, the shake takes a count: 2 s at 0.1 gives 20. The
        // floor of 0.001 prevents a division by zero, and a very short attack still gets one
        // offset.
        const int offsets =
            std::max(1, static_cast<int>(std::lround(duration / std::max(settings_.shakeFrequency, 1e-3f))));
        shakeSequence_ = GetEngine().Tweens().Play(
            animation::ShakeSettings<Vec2>{.get = [shake] { return shake->LocalPosition(); },
                                           .set = [shake](const Vec2& position) { shake->SetLocalPosition(position); },
                                           .strength = settings_.shakeStrength,
                                           .duration = duration,
                                           .frequency = offsets,
                                           .lifetime = shake->Lifetime()});
    }
    // Outside the condition above, so the drill also travels when it cannot shake.
    stateDisposables_ += ship->AttackProgress().Subscribe(
        [this](float progress) { PlaceDrill(settings_.topDrillPosition, settings_.bottomDrillPosition, progress); });
}

}  // namespace px::presentation::ships
