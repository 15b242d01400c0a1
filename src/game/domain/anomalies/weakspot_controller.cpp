/*
 * Keeps the active anomalies and sets them off when their time runs out, when two fuse, or on
 * request. Adding one draws a lifetime and then fuses it with a near partner, queues its end in a
 * heap, or triggers it at once. Every path ends in TriggerWeakspot, which removes the anomaly,
 * adds an attack and reports the shards earned. Heap entries are not removed when an anomaly goes
 * off early, so the frame update checks each due id against the active list. Initialize has to run
 * before base damage counts and lifetimes expire.
 */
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

namespace {

// Orders the lifetimes' heap with the soonest end on top.
constexpr auto EndsLater = [](const auto& a, const auto& b) { return a.endsAt > b.endsAt; };

}  // namespace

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

// The damage pipeline was given baseDamage_, a member of this object, so it has to let go before
// the members are destroyed.
WeakspotController::~WeakspotController() {
    baseDamageModifier_.Dispose();
}

void WeakspotController::Initialize() {
    baseDamageModifier_ = weakspotDamage_->Pipeline().Add(baseDamage_);
    // Without a scheduler no update runs, and anomalies go off only by fusing, by a lifetime of
    // zero or less, or by a direct call.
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

std::optional<size_t> WeakspotController::ActiveIndex(uint64_t id) const {
    // The binary search needs the list sorted by id, which holds because ids only rise and are
    // added at the end. With ids 3, 5 and 8, looking for 5 gives index 1, while 6 lands on 8 and
    // gives nothing.
    const auto found = std::ranges::lower_bound(activeWeakspots_, id, {}, &Weakspot::id);
    if (found == activeWeakspots_.end() || found->id != id) return std::nullopt;
    return static_cast<size_t>(found - activeWeakspots_.begin());
}

float WeakspotController::DrawLifetime() const {
    const Vec2 range = config_.weakspotBaseLifetimeRange;
    return weakspotDuration_->Process(CurrentRandom().Range(range.x, range.y));
}

BigDouble WeakspotController::DamageForLifetime(float lifetime) const {
    // Processing 1 and subtracting 1 leaves only the bonus per second of lifetime. If the stat
    // turns 1 into 1.5, the factor is 0.5: a lifetime of 4 doubles the damage, and a lifetime of 1
    // gives 0.5, which is raised to 1. A short lifetime thus never lowers the damage.
    const BigDouble factor = weakspotDurationDamageFactor_->Process(BigDouble::One()) - BigDouble::One();
    return weakspotDamage_->Value() * BigDouble::Max(BigDouble::One(), factor * BigDouble(lifetime));
}

void WeakspotController::AddWeakspot() {
    // The point is drawn from a square around the origin that reaches m to each side, so it grows
    // with the target's scale.
    const float m = target_->Scale().Value() * MorvantisScaleMultiplier;
    const float x = CurrentRandom().Range(-m, m);
    const float y = CurrentRandom().Range(-m, m);
    AddWeakspot(Vec2(x, y));
}

void WeakspotController::AddWeakspot(Vec2 position) {
    const float lifetime = DrawLifetime();
    const Weakspot added{nextId_++, position};
    // Listed before the partner search, because a fusing anomaly goes through TriggerWeakspot,
    // which accepts only active ids.
    activeWeakspots_.Add(added);

    const float radius = weakspotFuseRadius_->Value();
    const Weakspot* partner = nullptr;
    // A radius of zero turns fusing off and also skips the random draw.
    if (radius > 0 && CurrentRandom().Value01() <= weakspotFuseChance_->Value()) {
        float best = std::numeric_limits<float>::infinity();
        for (const Weakspot& other : activeWeakspots_) {
            const Vec2 offset = other.position - position;
            // This is the squared distance, so it is compared with the squared radius: for a
            // radius of 2 the limit is 4.
            const float distance = offset.x * offset.x + offset.y * offset.y;
            // Skips the new anomaly itself (and a twin at its very point); the first of equally near ones wins.
            if (distance < 1e-10f || distance > radius * radius || distance >= best) continue;
            partner = &other;
            best = distance;
        }
    }
    if (partner != nullptr) {
        // The id is copied first, since partner points into the list and the first trigger removes
        // an element from it.
        const uint64_t partnerId = partner->id;
        TriggerWeakspot(added.id);
        TriggerWeakspot(partnerId);
        // The explosion comes on top of the two anomaly attacks, at the new anomaly's position and
        // with the lifetime drawn for it above.
        attacks_->Add(ids::AttackerIds::Weakspot, ids::AttackPresentationIds::AnomalyFuse,
                      attacks::AttackType::Explosion,
                      weakspotFuseExplosionDamage_->Process(DamageForLifetime(lifetime)), 0.0f, position, position);
        return;
    }
    if (lifetime > 0) {
        const tasks::Scheduler* scheduler = CurrentRuntime().scheduler;
        const double now = scheduler != nullptr ? scheduler->UnscaledTime() : 0.0;
        lifetimes_.push_back({added.id, now + lifetime});
        std::ranges::push_heap(lifetimes_, EndsLater);
    } else {
        TriggerWeakspot(added.id);
    }
}

void WeakspotController::TriggerWeakspot(uint64_t weakspotId) {
    const std::optional<size_t> index = ActiveIndex(weakspotId);
    if (!index) throw std::logic_error("Weakspot " + std::to_string(weakspotId) + " is not active");
    // Position is copied and the anomaly removed before the attack and the event, so listeners
    // find it gone and a second trigger of the same id throws instead of earning twice.
    const Vec2 position = activeWeakspots_.At(*index).position;
    activeWeakspots_.RemoveAt(*index);

    // Uses a new lifetime draw, not the one that set the anomaly's end.
    const BigDouble damage = DamageForLifetime(DrawLifetime());
    attacks_->Add(ids::AttackerIds::Weakspot, attacks::AttackType::Anomaly, damage, 0.0f, position);
    onWeakspotTriggered_.OnNext({.position = position, .shardAmountEarned = damageIncome_->Process(damage)});
}

void WeakspotController::TriggerDueWeakspots(double now) {
    due_.clear();
    // Due ids are collected before any is triggered, so whatever a trigger adds to the heap waits
    // for the next update. With ends at 1, 2 and 5 and now at 2, the first two are taken.
    while (!lifetimes_.empty() && lifetimes_.front().endsAt <= now) {
        std::ranges::pop_heap(lifetimes_, EndsLater);
        due_.push_back(lifetimes_.back().id);
        lifetimes_.pop_back();
    }
    // Those due together go off oldest first.
    std::ranges::sort(due_);
    for (const uint64_t id : due_) {
        // It may have gone off already: tapped, fused, or earlier in this pass.
        if (ActiveIndex(id)) TriggerWeakspot(id);
    }
}

}  // namespace px::anomalies
