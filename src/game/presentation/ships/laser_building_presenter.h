#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/animation/animation_curve.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/world/line_renderer.h"
#include "game/domain/ships/attack_building.h"

namespace px::presentation::ships {

// The laser swings its head back to rest over the first half of the reload, winds it up toward the target over
// the second, then holds a beam on the target while it fires. The head points along its own −x axis; at rest it
// points along the view's −x. The head shows as the ship was unlocked when the model was set: the build's reveal
// shows it on an unlock.
class LaserBuildingPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::ships::IAttackBuilding>> {
public:
    enum class Phase { Idle, WindDown, WindUp, Firing };

    struct Settings {
        ModelSettings model;
        scene::Ref<scene::Node> laserBuildingMoveTarget;
        scene::Ref<scene::Node> laserHeadSprite;
        // Where the beam leaves the head.
        scene::Ref<scene::Node> laserOrigin;
        scene::Ref<particles::ParticleSystem> impactParticles;
        scene::Ref<particles::ParticleSystem> chargeParticles;
        scene::Ref<particles::ParticleSystem> attackParticles;
        scene::Ref<world::LineRenderer> laserBeamLineRenderer;
        animation::AnimationCurve attackWindDownCurve = animation::AnimationCurve::EaseInOut(0, 0, 1, 1);
        animation::AnimationCurve attackWindUpCurve = animation::AnimationCurve::EaseInOut(0, 0, 1, 1);
    };
    explicit LaserBuildingPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    Phase CurrentPhase() const { return phase_; }
    const scene::Ref<scene::Node>& LaserOrigin() const { return settings_.laserOrigin; }

protected:
    void OnModelChanged(const std::shared_ptr<px::ships::IAttackBuilding>& ship) override;

private:
    void SwitchState();
    void StopRoutines();
    void StartPhase(Phase phase);
    tasks::Task<> WindDown(tasks::CancellationToken token);
    tasks::Task<> WindUp(tasks::CancellationToken token);
    tasks::Task<> Attack(tasks::CancellationToken token);
    // The unit vector from the ship to the target's centre; zero when they meet.
    Vec2 Aim() const;
    // Turns the head so that its −x axis points along a world direction.
    void PointHead(Vec2 worldDirection);
    Vec2 HeadRight() const;
    Vec2 ToViewLocal(Vec2 world) const;

    Settings settings_;
    std::weak_ptr<px::ships::IAttackBuilding> ship_;
    std::optional<tasks::CancellationSource> routine_;
    Phase phase_ = Phase::Idle;
};

}  // namespace px::presentation::ships
