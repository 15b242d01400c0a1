/*
 * Follows each pebble from filing to arrival and decides what its hit sets off: nothing, an
 * explosion or a further pebble. OnAttackAdded enters fired pebbles into the map of generations,
 * and OnHit takes them out again and rolls for the outcome. New attacks go back into the same
 * attacks controller, so a split pebble later comes through OnHit itself, one generation higher.
 */
#include "game/domain/attack_types/pebble_attack_type_controller.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/random/random.h"
#include "core/runtime.h"
#include "game/domain/ids/attacker_ids.h"

namespace px::attack_types {

namespace {

// Uniform inside the unit disc.
Vec2 InsideUnitCircle(Random& random) {
    // Draws from the enclosing square until a point falls in the disc, which happens about 79% of
    // the time (pi / 4).
    for (;;) {
        const Vec2 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (point.x * point.x + point.y * point.y <= 1) return point;
    }
}

}  // namespace

// The derived values read stats_, not the moved-from parameter, so stats_ has to stay declared
// before them.
PebbleAttackTypeController::PebbleAttackTypeController(std::shared_ptr<attacks::IAttacksController> attacks,
                                                       std::shared_ptr<anomalies::IWeakspotController> weakspots,
                                                       std::shared_ptr<target::IMorvantisController> target,
                                                       PebbleStats stats)
    : attacks_(std::move(attacks)),
      weakspots_(std::move(weakspots)),
      target_(std::move(target)),
      stats_(std::move(stats)),
      splitChance_(stats_.splitChance, BonusOverOne),
      maxSplitCount_(stats_.maxSplitCount, [](auto& stat) { return stat.Process(0); }),
      explosionChance_(stats_.explosionChance, BonusOverOne),
      explosionSplitAmountRequired_(stats_.explosionSplitAmountRequired,
                                    [](auto& stat) { return stat.Process(1) - 1; }),
      anomalyCountSplitChanceBonus_(stats_.anomalyCountSplitChanceBonus, BonusOverOne) {
    splitCounts_.reserve(512);
}

void PebbleAttackTypeController::Initialize() {
    subscriptions_ += attacks_->OnAttackAdded().Subscribe([this](attacks::AttackBatch batch) { OnAttackAdded(batch); });
    subscriptions_ += attacks_->OnHit().Subscribe([this](attacks::AttackBatch batch) { OnHit(batch); });
}

void PebbleAttackTypeController::Dispose() {
    subscriptions_.Clear();
}

void PebbleAttackTypeController::OnAttackAdded(attacks::AttackBatch batch) {
    for (const attacks::Attack* attack : batch) {
        // Split pebbles are tracked with their generation before they are filed.
        if (attack->type == attacks::AttackType::Pebble) splitCounts_.try_emplace(attack, 0);
    }
}

void PebbleAttackTypeController::OnHit(attacks::AttackBatch batch) {
    const auto anomalies = static_cast<float>(weakspots_->ActiveWeakspots().Count());
    const float bonus = anomalyCountSplitChanceBonus_.Value();
    for (const attacks::Attack* hit : batch) {
        if (hit->type != attacks::AttackType::Pebble) continue;
        const auto tracked = splitCounts_.find(hit);
        if (tracked == splitCounts_.end()) throw std::logic_error("Pebble attack not found in active attacks on hit.");
        const int32_t splitCount = tracked->second;
        // Records are reused, so an entry left behind would make try_emplace keep an old
        // generation for a later pebble in the same record.
        splitCounts_.erase(tracked);

        Random& random = CurrentRandom();
        // With a bonus of 0.02, 3 anomalies and a split chance of 0.1, the roll passes up to 0.16.
        // With a maximum of 2, generations 0 and 1 may go on and generation 2 ends here.
        if (random.Value01() > bonus * anomalies + splitChance_.Value() || splitCount >= maxSplitCount_.Value()) {
            continue;
        }
        // With 3 required, generation 2 is the first that can explode, in place of its third
        // split. A failed roll falls through to a normal split.
        if (splitCount + 1 >= explosionSplitAmountRequired_.Value() && random.Value01() <= explosionChance_.Value()) {
            // A travel time of 0 makes the explosion arrive in the tick that files it.
            attacks_->Add(hit->source, hit->presentationSource, attacks::AttackType::Explosion,
                          stats_.explosionDamage->Process(hit->damage), 0.0f, hit->targetPosition, hit->targetPosition);
            continue;
        }
        attacks::Attack& split = attacks_->GetOrCreateAttack();
        // At scale 2 the landing point lies within 5 units of the target's centre; a path of 5
        // units then takes 0.5 seconds.
        const Vec2 landing = InsideUnitCircle(random) * (target_->Scale().Value() * 5 * 0.5f);
        const Vec2 path = landing - hit->targetPosition;
        const float travelTime = std::sqrt(path.x * path.x + path.y * path.y) / SplitAttackMovementSpeed;
        split.Set(hit->source, ids::AttackPresentationIds::PebbleSplit, hit->type,
                  stats_.splitDamage->Process(hit->damage), travelTime, hit->targetPosition, landing);
        // Has to be stored before the record is filed, or OnAttackAdded would enter it as
        // generation 0.
        splitCounts_.insert_or_assign(&split, splitCount + 1);
        attacks_->Add(split);
        onPebbleSplit_.OnNext(hit->targetPosition);
    }
}

}  // namespace px::attack_types
