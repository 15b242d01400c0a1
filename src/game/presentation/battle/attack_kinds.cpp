/*
 * Moves each kind of attack toward its target as a function of progress t. OnAttackAdded fixes
 * what holds for one flight, such as the arc height, hit point or mirror, and UpdateAttack
 * computes the position from it, so OnAttackAdded has to come first. Kinds that face their way of
 * travel mostly sample the path twice, 0.01 apart, and turn along the difference; the mirror's
 * spot compares with its previous position instead.
 */
#include "game/presentation/battle/attack_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/random/random.h"
#include "core/runtime.h"
#include "engine/scene/node.h"
#include "game/domain/ids/world_positions.h"

namespace px::presentation::battle {

using ids::WorldPositions;

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

animation::AnimationCurve StraightEasing() {
    return animation::AnimationCurve::Linear(0, 0, 1, 1);
}

// A straight run to the hit point plus a sine bump in y. The hit point is taken from halfway to
// the target, raised by arcHeight. With start (0, 0), end (4, 0) and arcHeight 2, t = 0.5 gives
// (2, 2) and t = 0.25 about (1, 1.41).
Vec2 AsteroidDrillAttackPresenter::GetPosition(Vec2 start, float t, float arcHeight) {
    const Vec2 middle = start + (WorldPositions::MorvantisPosition - start) * 0.5f + Vec2{0, 1} * arcHeight;
    const Vec2 end = GetHitPointFrom(middle);
    const float u = Clamp01(t);
    return {start.x + u * (end.x - start.x),
            start.y + u * (end.y - start.y) + std::sin(t * std::numbers::pi_v<float>) * arcHeight};
}

void AsteroidDrillAttackPresenter::OnAttackAdded(const FlightPlan&) {
    Random& random = CurrentRandom();
    arcHeight_ = random.Range(settings_.arcHeightRange.x, settings_.arcHeightRange.y);
    const float scale = random.Range(settings_.scaleRange.x, settings_.scaleRange.y);
    if (scene::Node* target = settings_.scaleTarget.Get()) {
        target->SetLocalScale({scale, scale});
        target->SetLocalRotation(random.Range(0.0f, 2 * std::numbers::pi_v<float>));
    }
}

void AsteroidDrillAttackPresenter::UpdateAttack(const FlightPlan& plan, float t) {
    PlaceAt(GetPosition(plan.sourcePosition, t, arcHeight_));
    if (scene::Node* target = settings_.scaleTarget.Get()) {
        // Scaling by the frame time makes the spin independent of the frame rate: a spin of 3 adds
        // 0.05 radians in 1/60 s.
        target->SetLocalRotation(target->LocalRotation() + settings_.spin * Time().delta);
    }
}

Vec2 KineticStrikerAttackPresenter::Path(Vec2 source, float u) const {
    const float c = Clamp01(u);
    const float x = source.x + (GetNode().WorldPosition().x - source.x) * c;
    return {x, source.y + (WorldPositions::MorvantisPosition.y - source.y) * c};
}

void KineticStrikerAttackPresenter::OnAttackAdded(const FlightPlan& plan) {
    // Path heads for the view's own current x, so the view has to stand at the source first; x
    // then stays at source.x and only y changes.
    PlaceAt(plan.sourcePosition);
    if (settings_.alignRotation) SetRight(WorldPositions::MorvantisPosition - plan.sourcePosition);
}

void KineticStrikerAttackPresenter::UpdateAttack(const FlightPlan& plan, float t) {
    const float e = settings_.easing.Evaluate(t);
    const Vec2 a = Path(plan.sourcePosition, e);
    const Vec2 b = Path(plan.sourcePosition, e + 0.01f);
    // At the end of the path both samples clamp to the same point, and the last rotation is kept
    // rather than aiming along a zero vector.
    if (Moved(a, b) && settings_.alignRotation) SetRight(b - a);
    PlaceAt(a);
}

void PebbleSplitAttackPresenter::UpdateAttack(const FlightPlan& plan, float t) {
    const Vec2 a = Lerp(plan.sourcePosition, hitPosition_, Clamp01(t));
    const Vec2 b = Lerp(plan.sourcePosition, hitPosition_, Clamp01(t + 0.01f));
    if (Moved(a, b) && settings_.alignRotation) SetRight(b - a);
    PlaceAt(a);
}

// The weights add up to 1: at x = 0.5 they are 0.25, 0.5 and 0.25, so (0, 0), (0, 1) and (4, 0)
// give (1, 0.5). The curve leaves p0 toward p1 without passing through it.
Vec2 RocketAttackPresenter::Bezier(Vec2 p0, Vec2 p1, Vec2 p2, float x) {
    return p0 * ((1 - x) * (1 - x)) + p1 * (2 * x * (1 - x)) + p2 * (x * x);
}

void RocketAttackPresenter::UpdateAttack(const FlightPlan& plan, float t) {
    const float a = settings_.curve.Evaluate(t);
    const Vec2 p0 = plan.sourcePosition;
    const Vec2 p1 = plan.sourcePosition + settings_.initialStraightUpPointOffset;
    const Vec2 here = Bezier(p0, p1, hitPosition_, a);
    // Not clamped: at a = 1 this sample lies just past the hit point and still gives the nose a
    // direction.
    const Vec2 ahead = Bezier(p0, p1, hitPosition_, a + 0.01f);
    if (Moved(here, ahead)) SetUp(ahead - here);
    PlaceAt(here);
}

Vec2 SolarMirrorAttackPresenter::ToParent(Vec2 world) const {
    const scene::Node* parent = GetNode().Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void SolarMirrorAttackPresenter::OnAttackAdded(const FlightPlan&) {
    // The spot moves in the parent's space, so the view itself stays on the parent's origin.
    GetNode().SetLocalPosition({0, 0});
    // A leftover rotation would turn the spot's local positions away from the parent's axes.
    GetNode().SetLocalRotation(0);
    Random& random = CurrentRandom();
    Vec2 hit = ToParent(WorldPositions::MorvantisPosition);
    if (settings_.randomizeHitPosition) {
        const Vec2 range = settings_.hitPositionRandomizationRange;
        hit.x += random.Range(-range.x, range.x);
        hit.y += random.Range(-range.y, range.y);
    }
    localHitPosition_ = hit;

    mirrorIndex_ = random.Range(0, 9);
    Vec2 ship = WorldPositions::SolarMirrorBuildingPosition;
    if (settings_.solarMirrorBuilding) {
        if (const auto& building = settings_.solarMirrorBuilding->Value()) ship = building->Position().Value();
    }
    localMirrorPosition_ = ToParent(ship + WorldPositions::GetSolarMirrorMirrorOffset(mirrorIndex_));

    // An angle of 0 puts the start straight above the mirror: with the mirror at (0, 0) and the
    // hit point at (3, 4), it is (0, 5). Both legs are equally long and take half of t each, so
    // the speed stays the same across the reflection. The hit point must already be scattered
    // here.
    const float theta = (settings_.startPositionAngle + 90) * std::numbers::pi_v<float> / 180;
    const float distance = Length(localMirrorPosition_ - localHitPosition_);
    localStartPosition_ = localMirrorPosition_ + Vec2{std::cos(theta), std::sin(theta)} * distance;

    // The spot is moved before the trail is cleared, so the trail doesn't draw the jump to the new
    // start.
    if (scene::Node* spot = settings_.moveTarget.Get()) spot->SetLocalPosition(localStartPosition_);
    if (world::TrailRenderer* trail = settings_.trailRenderer.Get()) {
        trail->GetNode().SetActive(true);
        trail->Clear();
    }
}

void SolarMirrorAttackPresenter::UpdateAttack(const FlightPlan&, float t) {
    scene::Node* spot = settings_.moveTarget.Get();
    if (!spot) return;
    const Vec2 before = spot->WorldPosition();
    // t = 0.25 is halfway to the mirror and t = 0.75 halfway from it to the hit point; at 0.5 the
    // second leg begins exactly at the mirror, without a jump.
    const Vec2 local = t < 0.5f ? Lerp(localStartPosition_, localMirrorPosition_, Clamp01(2 * t))
                                : Lerp(localMirrorPosition_, localHitPosition_, Clamp01(2 * (t - 0.5f)));
    spot->SetLocalPosition(local);
    const Vec2 after = spot->WorldPosition();
    // The spot turns, not the view: turning the view would swing the spot about the parent's origin.
    if (Moved(before, after)) spot->SetLocalRotation(std::atan2(after.y - before.y, after.x - before.x));
}

void SolarMirrorAttackPresenter::OnHit() {
    if (world::TrailRenderer* trail = settings_.trailRenderer.Get()) trail->GetNode().SetActive(false);
}

void StraightLineAttackPresenter::OnAttackAdded(const FlightPlan& plan) {
    Vec2 hit = plan.targetPosition;
    if (settings_.randomizeHitPosition) {
        Random& random = CurrentRandom();
        const Vec2 range = settings_.hitPositionRandomizationRange;
        hit.x += random.Range(-range.x, range.x);
        hit.y += random.Range(-range.y, range.y);
    }
    hitPosition_ = hit;
}

// hitPosition_ only steers the shot: the line ends at the hit point found from halfway toward it,
// so a scattered hit position changes the direction, not just the end.
Vec2 StraightLineAttackPresenter::Path(Vec2 source, float u) const {
    const Vec2 end = GetHitPointFrom(source + (hitPosition_ - source) * 0.5f);
    return Lerp(source, end, Clamp01(u));
}

void StraightLineAttackPresenter::UpdateAttack(const FlightPlan& plan, float t) {
    const float e = settings_.easing.Evaluate(t);
    const Vec2 a = Path(plan.sourcePosition, e);
    const Vec2 b = Path(plan.sourcePosition, e + 0.01f);
    if (Moved(a, b) && settings_.alignRotation) SetRight(b - a);
    PlaceAt(a);
}

}  // namespace px::presentation::battle
