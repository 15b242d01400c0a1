/*
 * Turns elapsed time into rockets and turns the hits of those rockets into follow-up attacks.
 * Initialize feeds the stats and subscribes to hits, Tick launches rockets through the attacks
 * controller, and OnHit receives the batches that controller reports. The follow-ups go back into
 * the same controller under this ship's id, so OnHit has to tell them apart from rockets. Dispose
 * undoes what Initialize set up.
 */
#include "game/domain/ships/rocket_hub_building.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "core/random/random.h"
#include "core/runtime.h"
#include "game/domain/ids/world_positions.h"

namespace px::ships {

namespace {

// Draws points in the enclosing square until one falls inside the circle, which spreads them
// evenly over the disc. About 79% of draws are accepted, so the loop rarely repeats more than a
// few times.
Vec2 RandomInsideUnitCircle(Random& random) {
    for (;;) {
        const Vec2 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (point.x * point.x + point.y * point.y <= 1) return point;
    }
}

// (0, 1) turned counter-clockwise by the given degrees.
Vec2 UpRotated(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // At 0 degrees this is (0, 1), and at 90 degrees it is (-1, 0), which points left.
    const Vec2 direction(-std::sin(radians), std::cos(radians));
    const float length = glm::length(direction);
    return length <= 0.00001f ? Vec2(0.0f, 0.0f) : direction / length;
}

}  // namespace

RocketHubBuilding::RocketHubBuilding(std::shared_ptr<const RocketHubBuildingConfig> config,
                                     prestige::PrestigeBuildingConfig prestigeConfig,
                                     std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                     std::shared_ptr<attacks::IAttacksController> attacks,
                                     std::vector<LevelUpgradePtr> upgrades, Stats stats,
                                     std::shared_ptr<target::IMorvantisController> target, int32_t savedTier,
                                     int32_t savedPrestigeLevel)
    : Building(config, std::move(prestigeConfig), std::move(inventory), std::move(upgrades), savedTier,
               savedPrestigeLevel),
      rocketConfig_(std::move(config)),
      attacks_(std::move(attacks)),
      target_(std::move(target)),
      stats_(std::move(stats)) {}

RocketHubBuilding::~RocketHubBuilding() = default;

void RocketHubBuilding::Initialize() {
    modifiers_.push_back(stats_.damage->Pipeline().Add(rocketConfig_->damagePerTick));
    // The bonus follows both inputs: 4 engineers at 0.5 each with a row multiplier of 3 give 6. A
    // prestige level outside the rows throws std::out_of_range.
    engineerBonus_.emplace(rx::Derive(
        [config = rocketConfig_, rows = PrestigeConfig().levelConfigs](int32_t engineers, int32_t prestigeLevel) {
            const auto& row = rows.at(static_cast<size_t>(prestigeLevel));
            return BigDouble(config->engineerDamageAdditiveBonus * static_cast<float>(engineers)) *
                   row.damageMultiplier;
        },
        Inventory().GetStackableItemAmount<int32_t>(EngineerItemId), PrestigeLevel()));
    modifiers_.push_back(
        stats_.damage->Pipeline().Add(static_cast<const rx::ReadOnlyProperty<BigDouble>&>(*engineerBonus_)));
    modifiers_.push_back(stats_.ticksPerSecond->Pipeline().Add(rocketConfig_->ticksPerSecond));
    // The callback captures this, so the subscription must not outlive the ship.
    subscriptions_ += attacks_->OnHit().Subscribe([this](attacks::AttackBatch batch) { OnHit(batch); });
}

void RocketHubBuilding::Dispose() {
    // Hits are cut off first, so OnHit no longer runs through this subscription once the modifiers
    // are withdrawn.
    subscriptions_.Clear();
    for (processing_pipelines::ModifierHandle& modifier : modifiers_) modifier.Dispose();
    modifiers_.clear();
}

void RocketHubBuilding::Tick(float deltaTimeInSeconds) {
    if (!IsUnlocked().Value()) return;
    attackTimer_ += deltaTimeInSeconds;
    const float interval = 1.0f / stats_.ticksPerSecond->Value();
    // Published before the loop below spends the time: at 4 rockets per second the interval is
    // 0.25, so a timer of 0.6 shows 2.4, then two rockets leave and 0.1 carries over.
    progressToNextAttack_.Set(attackTimer_ / interval);

    const float scale = target_->Scale().Value();
    // Drawn once per tick, whether or not a rocket is due, so rockets launched in the same tick
    // share one aim point.
    const Vec2 aim = RandomInsideUnitCircle(CurrentRandom());
    const Vec2 start = ids::WorldPositions::RocketHubPosition + ids::WorldPositions::RocketHubRocketOffset;
    const float travelTime = glm::length(start) / rocketConfig_->attackTravelSpeed;
    while (attackTimer_ >= interval) {
        attackTimer_ -= interval;
        // The unit-circle point is stretched to a radius of 2.5 times the target's scale, so a
        // scale of 2 allows aim points up to 5 from the origin.
        attacks_->Add(rocketConfig_->id, attacks::AttackType::Explosion, stats_.damage->Value(), travelTime, start,
                      aim * (scale * 5 * 0.5f));
    }
}

void RocketHubBuilding::OnHit(attacks::AttackBatch batch) {
    const std::string& id = rocketConfig_->id;
    for (const attacks::Attack* rocket : batch) {
        // Follow-up attacks carry this ship's id but their own presentation id, so the second test
        // skips them. Without it, pebbles and second explosions would set off further ones on each
        // hit.
        if (rocket->source != id || rocket->presentationSource != id) continue;
        const Vec2 impact = rocket->targetPosition;
        Random& random = CurrentRandom();
        // The second explosion has a travel time of 0 and lands at most 0.5 from the impact.
        if (random.Value01() <= stats_.doubleExplosionChance->Value()) {
            attacks_->Add(id, DoubleExplosionPresentationId, attacks::AttackType::Explosion,
                          stats_.doubleExplosionDamage->Value(), 0.0f, impact,
                          impact + RandomInsideUnitCircle(random) * DoubleExplosionOffsetRadius);
        }
        // Spaces the pebbles evenly from straight up, counter-clockwise. With 4 pebbles and an
        // impact at (1, 2), the targets are (1, 2.75), (0.25, 2), (1, 1.25) and (1.75, 2). A count
        // of 0 skips the loop, so the division never sees it.
        for (int32_t i = 0; i < stats_.onHitPebbleCount->Value(); ++i) {
            const float degrees = 360.0f / static_cast<float>(stats_.onHitPebbleCount->Value()) * static_cast<float>(i);
            attacks_->Add(id, PebblePresentationId, attacks::AttackType::Pebble, stats_.onHitPebbleDamage->Value(),
                          PebbleTimeToHitTarget, impact, impact + UpRotated(degrees) * PebbleOffsetRadius);
        }
    }
}

}  // namespace px::ships
