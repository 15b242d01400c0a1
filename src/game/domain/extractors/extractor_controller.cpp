/*
 * Moves one extractor around the origin and fires its pebbles. OnSpawned draws the orbit, and Tick
 * advances a single clock that sets both the angle and the moment of firing, so the random
 * starting phase also spreads out the shots of different extractors.
 */
#include "game/domain/extractors/extractor_controller.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "core/random/random.h"
#include "core/runtime.h"

namespace px::extractors {

namespace {

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

}  // namespace

ExtractorController::ExtractorController(std::shared_ptr<const ExtractorConfig> config,
                                         std::shared_ptr<attacks::IAttacksController> attacks, ExtractorStats stats)
    : config_(std::move(config)), attacks_(std::move(attacks)), stats_(std::move(stats)) {}

void ExtractorController::OnSpawned() {
    orbitRadius_ = CurrentRandom().Range(config_->orbitRadiusRange.x, config_->orbitRadiusRange.y);
    // Up to one full turn in seconds, so any starting angle can occur.
    orbitTimeSeconds_ = CurrentRandom().Range(0.0f, TwoPi / config_->orbitSpeed);
    isClockwise_ = CurrentRandom().Value01() > 0.5f;
}

void ExtractorController::Tick(float deltaTimeInSeconds) {
    orbitTimeSeconds_ += deltaTimeInSeconds;
    const float speed = isClockwise_ ? config_->orbitSpeed : -config_->orbitSpeed;
    const float angle = std::fmod(orbitTimeSeconds_ * speed, TwoPi);
    position_.Set(Vec2(std::cos(angle) * orbitRadius_, std::sin(angle) * orbitRadius_));

    const float period = 1 / stats_.ticksPerSecond->Value();
    // True when a multiple of the period was passed within this tick: at 2 shots a second the
    // period is 0.5, and a step of 0.02 to 1.51 leaves 0.01, so it fires.
    if (deltaTimeInSeconds > std::fmod(orbitTimeSeconds_, period)) {
        attacks_->Add(config_->id, attacks::AttackType::Pebble, stats_.damage->Value(),
                      orbitRadius_ / config_->attackTravelSpeed, position_.Value());
    }
}

}  // namespace px::extractors
