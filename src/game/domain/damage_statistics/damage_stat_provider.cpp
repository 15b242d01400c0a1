/*
 * Sums hit damage per source between ticks and turns it into a rolling rate. OnHit adds to the
 * frame sums, and Tick moves those into a timestamped history, drops what has left the window and
 * publishes the result. The set of sources is fixed in the constructor, so hits and ticks only
 * look up or walk existing entries.
 */
#include "game/domain/damage_statistics/damage_stat_provider.h"

#include <algorithm>
#include <stdexcept>

#include "game/domain/ids/attacker_ids.h"

namespace px::damage_statistics {

DamageStatProvider::DamageStatProvider(DamageStatConfig config, std::shared_ptr<attacks::IAttacksController> attacks)
    : config_(std::move(config)), attacks_(std::move(attacks)) {
    auto add = [this](const std::string& id) {
        if (!stats_.TryAdd(id, Stat{})) throw std::invalid_argument("damage stat " + id + " is configured twice");
    };
    for (const DamageStatEntry& entry : config_.damageStats) add(entry.id);
    add(std::string(TotalSourceId));
    // Looked up after the last insertion, so no later growth of the map can move the entry this
    // pointer refers to.
    total_ = stats_.Find(std::string(TotalSourceId));
}

const rx::ReadOnlyProperty<BigDouble>& DamageStatProvider::GetDamagePerSecond(std::string_view sourceId) const {
    if (const Stat* stat = stats_.Find(std::string(sourceId))) return stat->damagePerSecond;
    std::string known;
    for (const auto& [id, stat] : stats_) {
        if (!known.empty()) known += ", ";
        known += id;
    }
    throw std::invalid_argument("No damage stat found with id " + std::string(sourceId) +
                                ". Available stats: " + known);
}

void DamageStatProvider::Initialize() {
    hits_ = attacks_->OnHit().Subscribe([this](attacks::AttackBatch batch) { OnHit(batch); });
}

void DamageStatProvider::Dispose() {
    hits_.Dispose();
}

void DamageStatProvider::OnHit(attacks::AttackBatch attacks) {
    for (const attacks::Attack* attack : attacks) {
        // Assigning into a member reuses its buffer, which spares a new string for each hit.
        lookupKey_.assign(attack->source);
        Stat* stat = stats_.Find(lookupKey_);
        if (stat == nullptr) throw std::out_of_range("no damage stat is configured for " + attack->source);
        stat->damageThisFrame = stat->damageThisFrame + attack->damage;
        if (attack->source != ids::AttackerIds::TapDamage) {
            total_->damageThisFrame = total_->damageThisFrame + attack->damage;
        }
    }
}

void DamageStatProvider::Tick(float deltaTimeInSeconds) {
    currentTime_ += deltaTimeInSeconds;
    const double windowStart = currentTime_ - DamageHistoryDurationSeconds;
    for (auto& [id, stat] : stats_) {
        stat.history.emplace_back(stat.damageThisFrame, currentTime_);
        stat.totalDamage = stat.totalDamage + stat.damageThisFrame;
        // At time 12.5 the window starts at 2.5: an entry from 2.4 is subtracted and dropped, one
        // from exactly 2.5 stays. The entry just added is never older than the window, so the
        // history cannot run empty here.
        while (stat.history.front().second < windowStart) {
            stat.totalDamage = stat.totalDamage - stat.history.front().first;
            stat.history.pop_front();
        }
        // Divides by the age of the oldest kept entry, not by a fixed ten seconds, so the rate is
        // not understated early on. On the first tick that age is 0 and the floor applies: 5
        // damage gives 5 / 0.01 = 500.
        const double age = std::max(currentTime_ - stat.history.front().second, 0.01);
        stat.damagePerSecond.Set(stat.totalDamage / BigDouble(age));
    }
    for (auto& [id, stat] : stats_) stat.damageThisFrame = BigDouble::Zero();
}

}  // namespace px::damage_statistics
