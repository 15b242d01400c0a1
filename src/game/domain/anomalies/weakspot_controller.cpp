#include "game/domain/anomalies/weakspot_controller.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/random/random.h"
#include "core/runtime.h"
#include "core/tasks/scheduler.h"
#include "game/domain/ids/attacker_ids.h"

namespace px::anomalies {

WeakspotController::WeakspotController(WeakspotConfig config, std::shared_ptr<target::IMorvantisController> target,
                                       std::shared_ptr<attacks::IAttacksController> attacks,
                                       StatProperty<BigDouble> weakspotDamage, Stat<float> weakspotDuration,
                                       Stat<BigDouble> weakspotDurationDamageFactor, Stat<BigDouble> damageIncome,
                                       StatProperty<float> weakspotFuseChance,
                                       Stat<BigDouble> weakspotFuseExplosionDamage,
                                       StatProperty<float> weakspotFuseRadius,
                                       const rx::ReadOnlyProperty<BigDouble>& droneHubDamageMultiplier)
    : config_(config),
      target_(std::move(target)),
      attacks_(std::move(attacks)),
      weakspotDamage_(std::move(weakspotDamage)),
      weakspotDuration_(std::move(weakspotDuration)),
      weakspotDurationDamageFactor_(std::move(weakspotDurationDamageFactor)),
      damageIncome_(std::move(damageIncome)),
      weakspotFuseChance_(std::move(weakspotFuseChance)),
      weakspotFuseExplosionDamage_(std::move(weakspotFuseExplosionDamage)),
      weakspotFuseRadius_(std::move(weakspotFuseRadius)),
      baseDamage_(droneHubDamageMultiplier.Select(
          [base = config.baseDamage](const BigDouble& multiplier) { return base * multiplier; })) {}

WeakspotController::~WeakspotController() {
    baseDamageModifier_.Dispose();
}

void WeakspotController::Initialize() {
    baseDamageModifier_ = weakspotDamage_->Pipeline().Add(baseDamage_);
    if (tasks::Scheduler* scheduler = CurrentRuntime().scheduler) {
        updates_ = scheduler->EveryPoint(tasks::FramePoint::Update,
                                         [this, scheduler] { TriggerDueWeakspots(scheduler->UnscaledTime()); });
    }
}

void WeakspotController::Dispose() {
    updates_.Dispose();
    baseDamageModifier_.Dispose();
    lifetimes_.clear();
}

float WeakspotController::DrawLifetime() const {
    const Vec2 range = config_.weakspotBaseLifetimeRange;
    return weakspotDuration_->Process(CurrentRandom().Range(range.x, range.y));
}

BigDouble WeakspotController::DamageForLifetime(float lifetime) const {
    const BigDouble factor = weakspotDurationDamageFactor_->Process(BigDouble::One()) - BigDouble::One();
    return weakspotDamage_->Value() * BigDouble::Max(BigDouble::One(), factor * BigDouble(lifetime));
}

void WeakspotController::AddWeakspot() {
    const float m = target_->Scale().Value() * MorvantisScaleMultiplier;
    const float x = CurrentRandom().Range(-m, m);
    const float y = CurrentRandom().Range(-m, m);
    AddWeakspot(Vec2(x, y));
}

void WeakspotController::AddWeakspot(Vec2 position) {
    const float lifetime = DrawLifetime();
    const Weakspot added{nextId_++, position};
    activeWeakspots_.Add(added);

    const float radius = weakspotFuseRadius_->Value();
    const Weakspot* partner = nullptr;
    if (radius > 0 && CurrentRandom().Value01() <= weakspotFuseChance_->Value()) {
        float best = std::numeric_limits<float>::infinity();
        for (const Weakspot& other : activeWeakspots_) {
            const Vec2 offset = other.position - position;
            const float distance = offset.x * offset.x + offset.y * offset.y;
            // Skips the new anomaly itself (and a twin at its very point); the first of equally near ones wins.
            if (distance < 1e-10f || distance > radius * radius || distance >= best) continue;
            partner = &other;
            best = distance;
        }
    }
    if (partner != nullptr) {
        const uint64_t partnerId = partner->id;
        TriggerWeakspot(added.id);
        TriggerWeakspot(partnerId);
        attacks_->Add(ids::AttackerIds::Weakspot, ids::AttackPresentationIds::AnomalyFuse,
                      attacks::AttackType::Explosion,
                      weakspotFuseExplosionDamage_->Process(DamageForLifetime(lifetime)), 0.0f, position, position);
        return;
    }
    if (lifetime > 0) {
        const tasks::Scheduler* scheduler = CurrentRuntime().scheduler;
        const double now = scheduler != nullptr ? scheduler->UnscaledTime() : 0.0;
        lifetimes_.push_back({added.id, now + lifetime});
    } else {
        TriggerWeakspot(added.id);
    }
}

void WeakspotController::TriggerWeakspot(uint64_t weakspotId) {
    const auto found = std::ranges::find(activeWeakspots_, weakspotId, &Weakspot::id);
    if (found == activeWeakspots_.end()) {
        throw std::logic_error("Weakspot " + std::to_string(weakspotId) + " is not active");
    }
    const Vec2 position = found->position;
    activeWeakspots_.RemoveAt(static_cast<size_t>(found - activeWeakspots_.begin()));
    std::erase_if(lifetimes_, [weakspotId](const Lifetime& lifetime) { return lifetime.id == weakspotId; });

    const BigDouble damage = DamageForLifetime(DrawLifetime());
    attacks_->Add(ids::AttackerIds::Weakspot, attacks::AttackType::Anomaly, damage, 0.0f, position);
    onWeakspotTriggered_.OnNext({.position = position, .shardAmountEarned = damageIncome_->Process(damage)});
}

void WeakspotController::TriggerDueWeakspots(double now) {
    if (lifetimes_.empty()) return;
    due_.clear();
    for (const Lifetime& lifetime : lifetimes_) {
        if (lifetime.endsAt <= now) due_.push_back(lifetime.id);
    }
    for (const uint64_t id : due_) {
        // An earlier trigger of this pass may have fused or removed it.
        if (std::ranges::find(activeWeakspots_, id, &Weakspot::id) != activeWeakspots_.end()) TriggerWeakspot(id);
    }
}

}  // namespace px::anomalies
