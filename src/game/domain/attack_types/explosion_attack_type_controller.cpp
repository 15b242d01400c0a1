/*
 * Lets arriving explosions duplicate the active anomaly closest to where they land. Initialize
 * subscribes to the hit batches and Dispose ends that. Each explosion in a batch first has to pass
 * a chance roll, then the active anomalies are searched, and a shifted copy of the winner's
 * position goes back through the anomaly controller.
 */
#include "game/domain/attack_types/explosion_attack_type_controller.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "core/random/random.h"
#include "core/runtime.h"

namespace px::attack_types {

ExplosionAttackTypeController::ExplosionAttackTypeController(std::shared_ptr<anomalies::IWeakspotController> weakspots,
                                                             std::shared_ptr<attacks::IAttacksController> attacks,
                                                             FloatStat duplicationChance, FloatStat duplicationRadius)
    : weakspots_(std::move(weakspots)),
      attacks_(std::move(attacks)),
      duplicationChance_(std::move(duplicationChance), BonusOverOne),
      duplicationRadius_(std::move(duplicationRadius), BonusOverOne) {}

void ExplosionAttackTypeController::Initialize() {
    hits_ = attacks_->OnHit().Subscribe([this](attacks::AttackBatch batch) { OnHit(batch); });
}

void ExplosionAttackTypeController::Dispose() {
    hits_.Dispose();
}

void ExplosionAttackTypeController::OnHit(attacks::AttackBatch batch) {
    const float chance = duplicationChance_.Value();
    const float radius = duplicationRadius_.Value();
    // A stat that turns 1 into 1.25 arrives here as 0.25, and a neutral one as 0, which leaves
    // before any random number is drawn.
    if (chance <= 0 || radius <= 0) return;
    for (const attacks::Attack* attack : batch) {
        if (attack->type != attacks::AttackType::Explosion) continue;
        if (CurrentRandom().Value01() > chance) continue;
        const Vec2 landing = attack->targetPosition;
        bool found = false;
        Vec2 nearest{0.0f, 0.0f};
        float best = std::numeric_limits<float>::infinity();
        for (const anomalies::Weakspot& weakspot : weakspots_->ActiveWeakspots()) {
            const Vec2 offset = weakspot.position - landing;
            const float distance = offset.x * offset.x + offset.y * offset.y;
            // Both sides are squared, which saves the root: with radius 5, an offset of (3, 4)
            // gives 25 against 25 and still counts. On a tie the earlier anomaly in the list
            // stays.
            if (distance > radius * radius || distance >= best) continue;
            best = distance;
            nearest = weakspot.position;
            found = true;
        }
        if (!found) continue;
        const float x = CurrentRandom().Range(-DuplicatedWeakspotOffsetRange.x, DuplicatedWeakspotOffsetRange.x);
        const float y = CurrentRandom().Range(-DuplicatedWeakspotOffsetRange.y, DuplicatedWeakspotOffsetRange.y);
        // Added only after the search loop has ended, so the list is not being walked during this
        // call.
        weakspots_->AddWeakspot(nearest + Vec2(x, y));
    }
}

}  // namespace px::attack_types
