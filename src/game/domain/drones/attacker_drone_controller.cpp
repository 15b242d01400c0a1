/*
 * Moves one drone along a bent path onto a tilted ellipse, then round it, and times the anomalies
 * it spawns there. OnSpawned resets the state and picks a random orbit point; Tick flies towards
 * that point and, once it is reached, advances the orbit and runs the attack timers. Both stages
 * take their orbit points from GetPositionOnEllipse, so a change of the target's scale shows on
 * the next tick.
 */
#include "game/domain/drones/attacker_drone_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "core/random/random.h"
#include "core/runtime.h"

namespace px::drones {

namespace {

// Sine and cosine of 20 degrees, the value of EllipseTiltAngle; the three must change together.
constexpr float SinTilt = 0.34202012f;
constexpr float CosTilt = 0.9396926f;
constexpr float MinMoveSquared = 1e-10f;

float SquaredLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

// Midpoint of the flight pushed sideways by its length times curveStrength. From (0, 0) to (10, 0)
// with 0.2 it gives (5, 2), and the path itself bends by half of that. A near-zero length gets a
// zero normal instead of a division by it.
Vec2 ControlPoint(Vec2 start, Vec2 end, float curveStrength) {
    const Vec2 along = end - start;
    const float length = std::sqrt(SquaredLength(along));
    const Vec2 normal = length > 1e-5f ? Vec2(-along.y, along.x) / length : Vec2(0.0f, 0.0f);
    return (start + end) / 2.0f + normal * length * curveStrength;
}

Vec2 QuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float a) {
    const float b = 1 - a;
    return b * b * start + 2 * a * b * control + a * a * end;
}

}  // namespace

AttackerDroneController::AttackerDroneController(std::shared_ptr<const AttackerDroneConfig> config,
                                                 std::shared_ptr<target::IMorvantisController> target,
                                                 std::shared_ptr<anomalies::IWeakspotController> weakspots,
                                                 AttackerDroneStats stats)
    : config_(std::move(config)),
      target_(std::move(target)),
      weakspots_(std::move(weakspots)),
      stats_(std::move(stats)) {}

Vec2 AttackerDroneController::GetPositionOnEllipse(float progress) const {
    const float w = std::max(EllipseScaleFactor * target_->Scale().Value(), MinEllipseWidth);
    const float h = EllipseHeightWidthFactor * w;
    const float theta = 2 * std::numbers::pi_v<float> * progress;
    return {w * std::cos(theta), 0.3f * SinTilt * w * std::cos(theta) + 0.5f * h * CosTilt * std::sin(theta)};
}

void AttackerDroneController::OnSpawned(Vec2 startPosition) {
    ellipseProgress_.Set(CurrentRandom().Range(0.0f, 1.0f));
    startPosition_ = startPosition;
    position_.Set(startPosition);
    isInOrbit_.Set(false);
    flightProgress_ = 0;
    attackTimerSeconds_ = 0;
    attackCount_ = 0;
    canAttack_ = false;
    // A random head start on the cooldown spreads the first attacks of drones spawned together.
    attackStateTimerSeconds_ = CurrentRandom().Range(0.0f, stats_.attackCooldownSeconds->Value());
}

void AttackerDroneController::MoveTo(Vec2 position) {
    // Steps shorter than 1e-5 units are not published. They are measured from the last published
    // position, so slow movement adds up until it passes the limit.
    if (SquaredLength(position - position_.Value()) >= MinMoveSquared) position_.Set(position);
}

void AttackerDroneController::Tick(float deltaTimeInSeconds) {
    if (!isInOrbit_.Value()) {
        const Vec2 end = GetPositionOnEllipse(ellipseProgress_.Value());
        const float distance = std::sqrt(SquaredLength(startPosition_ - end));
        flightProgress_ =
            distance > 0
                ? std::min(1.0f, flightProgress_ + config_->flyToOrbitMovementSpeed * deltaTimeInSeconds / distance)
                : 1.0f;
        const float a = config_->flyToOrbitMovementCurve(flightProgress_);
        const Vec2 control = ControlPoint(startPosition_, end, config_->flyToOrbitCurveStrength);
        MoveTo(QuadraticBezier(startPosition_, control, end, a));
        if (flightProgress_ >= 1) {
            isInOrbit_.Set(true);
            position_.Set(end);
        }
        return;
    }
    ellipseProgress_.Set(std::fmod(ellipseProgress_.Value() + config_->movementSpeed * deltaTimeInSeconds, 1.0f));
    MoveTo(GetPositionOnEllipse(ellipseProgress_.Value()));
    TickAttacks(deltaTimeInSeconds);
}

void AttackerDroneController::TickAttacks(float deltaTimeInSeconds) {
    attackStateTimerSeconds_ += deltaTimeInSeconds;
    const float spawns = stats_.anomalySpawnsPerAttackDuration->Value();
    const float window = stats_.attackDurationSeconds->Value();
    if (canAttack_) {
        const bool open = attackStateTimerSeconds_ < window || spawns > static_cast<float>(attackCount_);
        if (!open) {
            canAttack_ = false;
            // Time past the end of the window counts towards the next cooldown.
            attackStateTimerSeconds_ -= window;
            return;
        }
        attackTimerSeconds_ += deltaTimeInSeconds;
        // The first spawn comes one interval after the opening: 4 spawns in 2 seconds fall due at
        // 0.5, 1, 1.5 and 2.
        const float interval = window / spawns;
        // At most one spawn per tick, so long ticks can leave the count behind. A fractional stat
        // rounds up: 2.5 lets the counts 0, 1 and 2 through, which makes three spawns.
        if (attackTimerSeconds_ >= interval && spawns > static_cast<float>(attackCount_)) {
            attackTimerSeconds_ -= interval;
            ++attackCount_;
            weakspots_->AddWeakspot();
        }
        return;
    }
    const float cooldown = stats_.attackCooldownSeconds->Value();
    if (attackStateTimerSeconds_ >= cooldown) {
        attackCount_ = 0;
        canAttack_ = true;
        attackTimerSeconds_ = 0;
        attackStateTimerSeconds_ -= cooldown;
    }
}

}  // namespace px::drones
