/*
 * Turns a laser ship's reload state into head movement, beam and particles. Changes of the
 * reloading or unlocked flag go to SwitchState, which stops the running routine and effects and
 * picks a phase. While reloading, WindDown covers the first half of the progress and hands over to
 * WindUp for the second; otherwise Attack follows the target each frame. One cancellation source
 * stands for the current routine, so phases replace each other instead of overlapping. The ship is
 * held weakly and locked again on each pass.
 */
#include "game/presentation/ships/laser_building_presenter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "core/tasks/scheduler.h"
#include "game/domain/ids/world_positions.h"

namespace px::presentation::ships {

namespace {

// Keeps a blend between its two end directions even where a curve overshoots.
float ClampLaser(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The world direction of a node's local axis.
Vec2 WorldAxis(const scene::Node& node, Vec2 axis) {
    // The zero third component drops the matrix's translation, leaving rotation and scale. Scale
    // is then divided out, and an axis scaled to nothing gives (0, 0), which PointHead ignores.
    const glm::mat3 m = node.WorldMatrix();
    const glm::vec3 d = m * glm::vec3(axis, 0);
    const Vec2 v{d.x, d.y};
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec2{0, 0};
}

// Sums the local rotations from the node up to its root, the node included; null gives 0, which
// suits a head without a parent.
float WorldRotation(const scene::Node* node) {
    float rotation = 0;
    for (; node; node = node->Parent()) rotation += node->LocalRotation();
    return rotation;
}

}  // namespace

void LaserBuildingPresenter::OnModelChanged(const std::shared_ptr<px::ships::IAttackBuilding>& ship) {
    // Set before subscribing, because SwitchState reads the ship through this pointer.
    ship_ = ship;
    ModelSubscriptions() += ship->IsReloading().Subscribe([this](bool) { SwitchState(); });
    ModelSubscriptions() += ship->IsUnlocked().Subscribe([this](bool) { SwitchState(); });
    ModelSubscriptions() += ship->Position().Subscribe([this](Vec2 position) {
        if (scene::Node* target = settings_.laserBuildingMoveTarget.Get()) target->SetWorldPosition(position);
    });
    if (scene::Node* head = settings_.laserHeadSprite.Get()) head->SetActive(ship->IsUnlocked().Value());
    SwitchState();
}

void LaserBuildingPresenter::StopRoutines() {
    if (routine_) routine_->Cancel();
    routine_.reset();
}

void LaserBuildingPresenter::SwitchState() {
    // The old routine is stopped before the effects, so it can't go on moving the head or beam
    // under the new state.
    StopRoutines();
    phase_ = Phase::Idle;
    for (const auto* effect : {&settings_.impactParticles, &settings_.chargeParticles, &settings_.attackParticles})
        if (particles::ParticleSystem* system = effect->Get()) system->Stop();
    const std::shared_ptr<px::ships::IAttackBuilding> ship = ship_.lock();
    if (!ship || !ship->IsUnlocked().Value()) return;
    const bool reloading = ship->IsReloading().Value();
    if (world::LineRenderer* beam = settings_.laserBeamLineRenderer.Get()) beam->SetEnabled(!reloading);
    if (particles::ParticleSystem* impact = settings_.impactParticles.Get()) impact->GetNode().SetActive(!reloading);
    if (reloading) {
        StartPhase(Phase::WindDown);
        return;
    }
    for (const auto* effect : {&settings_.impactParticles, &settings_.attackParticles})
        if (particles::ParticleSystem* system = effect->Get()) system->Play();
    StartPhase(Phase::Firing);
}

void LaserBuildingPresenter::StartPhase(Phase phase) {
    StopRoutines();
    phase_ = phase;
    // The phase is recorded even while the view is disabled, but no routine starts then.
    if (!Enabled()) return;
    routine_.emplace();
    const tasks::CancellationToken token = routine_->Token();
    switch (phase) {
        case Phase::WindDown: StartRoutine(&LaserBuildingPresenter::WindDown, this, token).Forget(); break;
        case Phase::WindUp: StartRoutine(&LaserBuildingPresenter::WindUp, this, token).Forget(); break;
        case Phase::Firing: StartRoutine(&LaserBuildingPresenter::Attack, this, token).Forget(); break;
        case Phase::Idle: break;
    }
}

Vec2 LaserBuildingPresenter::Aim() const {
    const std::shared_ptr<px::ships::IAttackBuilding> ship = ship_.lock();
    if (!ship) return {0, 0};
    const Vec2 to = ids::WorldPositions::MorvantisPosition - ship->Position().Value();
    const float distance = glm::length(to);
    // A ship practically on its target has no direction; the zero vector leaves the head as it is
    // and avoids a division by zero.
    return distance <= 0.00001f ? Vec2{0, 0} : to / distance;
}

Vec2 LaserBuildingPresenter::HeadRight() const {
    const scene::Node* head = settings_.laserHeadSprite.Get();
    return head ? WorldAxis(*head, {1, 0}) : Vec2{1, 0};
}

void LaserBuildingPresenter::PointHead(Vec2 worldDirection) {
    scene::Node* head = settings_.laserHeadSprite.Get();
    if (!head || glm::length(worldDirection) < 1e-6f) return;
    // The rotation that turns −x onto the direction, less what the ancestors already turn.
    const float angle = std::atan2(worldDirection.y, worldDirection.x) - std::numbers::pi_v<float>;
    head->SetLocalRotation(angle - WorldRotation(head->Parent()));
}

// Effects take the result as a local position, so their nodes must share this view's local space,
// as direct children do.
Vec2 LaserBuildingPresenter::ToViewLocal(Vec2 world) const {
    return GetNode().InverseTransformPoint(world);
}

tasks::Task<> LaserBuildingPresenter::WindDown(tasks::CancellationToken token) {
    const Vec2 start = HeadRight();
    const Vec2 rest = WorldAxis(GetNode(), {-1, 0});
    for (;;) {
        const std::shared_ptr<px::ships::IAttackBuilding> ship = ship_.lock();
        if (!ship) co_return;
        const float progress = ship->ReloadProgress().Value();
        if (progress > 0.5f) break;
        // Stretches progress 0 to 0.5 over the whole curve: 0.25 is evaluated at 0.5.
        const float f = ClampLaser(settings_.attackWindDownCurve.Evaluate(2 * progress));
        PointHead(start + (rest - start) * f);
        co_await tasks::NextFrame(token);
    }
    // Cancels this routine's own token, which is harmless because nothing is awaited afterwards.
    StartPhase(Phase::WindUp);
}

tasks::Task<> LaserBuildingPresenter::WindUp(tasks::CancellationToken token) {
    // Negated because the nose is −x, so this is the direction the head points now.
    const Vec2 start = -HeadRight();
    const Vec2 aim = Aim();
    if (particles::ParticleSystem* charge = settings_.chargeParticles.Get()) charge->Play();
    for (;;) {
        const std::shared_ptr<px::ships::IAttackBuilding> ship = ship_.lock();
        if (!ship) co_return;
        const float progress = ship->ReloadProgress().Value();
        if (progress > 1) break;
        // Maps the second half of the reload onto the curve: progress 0.75 is evaluated at 0.5.
        const float e = ClampLaser(settings_.attackWindUpCurve.Evaluate((progress - 0.5f) * 2));
        // The blend is not normalised, as PointHead uses only its angle; where opposite directions
        // cancel out, the head keeps its rotation for that frame.
        PointHead(start + (aim - start) * e);
        if (particles::ParticleSystem* charge = settings_.chargeParticles.Get())
            if (const scene::Node* origin = settings_.laserOrigin.Get())
                charge->GetNode().SetLocalPosition(ToViewLocal(origin->WorldPosition()));
        co_await tasks::NextFrame(token);
    }
    routine_.reset();
    phase_ = Phase::Idle;
}

tasks::Task<> LaserBuildingPresenter::Attack(tasks::CancellationToken token) {
    for (;;) {
        const std::shared_ptr<px::ships::IAttackBuilding> ship = ship_.lock();
        if (!ship || ship->IsReloading().Value()) break;
        // Read anew each frame, as the ship's position can change while it fires.
        const Vec2 aim = Aim();
        PointHead(aim);
        const Vec2 target = ids::WorldPositions::MorvantisPosition;
        if (const scene::Node* origin = settings_.laserOrigin.Get()) {
            const Vec2 from = origin->WorldPosition();
            if (world::LineRenderer* beam = settings_.laserBeamLineRenderer.Get()) beam->SetPoints({from, target});
            if (particles::ParticleSystem* attack = settings_.attackParticles.Get()) {
                attack->GetNode().SetLocalPosition(ToViewLocal(from));
                // Only the angle matters, so the half has no effect on it. Aim (1, 0) with the
                // origin's up at (0, 1) gives (0.5, −0.5), a world angle of −45°, from which the
                // view's own rotation is taken. When aim and up coincide, the last rotation stays.
                const Vec2 right = (Vec2{aim.x, aim.y} - WorldAxis(*origin, {0, 1})) * 0.5f;
                if (glm::length(right) > 1e-6f)
                    attack->GetNode().SetLocalRotation(std::atan2(right.y, right.x) - WorldRotation(&GetNode()));
            }
        }
        if (particles::ParticleSystem* impact = settings_.impactParticles.Get())
            impact->GetNode().SetLocalPosition(ToViewLocal(target));
        co_await tasks::NextFrame(token);
    }
}

}  // namespace px::presentation::ships
