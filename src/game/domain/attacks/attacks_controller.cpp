/*
 * Moves attacks from a queue into one list per source, counts down their travel times and delivers
 * those that arrive. Add only queues; Tick does the rest in a fixed order: file, announce, count
 * down, damage the target, emit the hits, recycle. Records circulate between the free list, the
 * queue and the source lists as plain pointers, while records_ owns them.
 */
#include "game/domain/attacks/attacks_controller.h"

#include <stdexcept>
#include <utility>

#include "core/log/log.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::attacks {

namespace {

constexpr size_t FrameListCapacity = 512;

}  // namespace

AttacksController::AttacksController(std::shared_ptr<const TargetProperty> target) : target_(std::move(target)) {
    attacksToAddThisFrame_.reserve(FrameListCapacity);
    filedThisFrame_.reserve(FrameListCapacity);
    attacksHitThisFrame_.reserve(FrameListCapacity);
}

std::vector<Attack*>& AttacksController::AttacksOf(std::string_view source) {
    // The member string keeps its buffer between calls, so a lookup need not build a new key each
    // time.
    lookupKey_.assign(source);
    if (auto* attacks = attacksBySource_.Find(lookupKey_)) return *attacks;
    std::vector<Attack*> attacks;
    attacks.reserve(64);
    attacksBySource_.TryAdd(lookupKey_, std::move(attacks));
    return attacksBySource_.At(lookupKey_);
}

const std::vector<Attack*>& AttacksController::GetAttacks(std::string_view source) {
    return AttacksOf(source);
}

void AttacksController::Add(Attack& attack) {
    attacksToAddThisFrame_.push_back(&attack);
}

Attack& AttacksController::GetOrCreateAttack() {
    // A reused record still carries its previous values until Set overwrites them.
    if (attackPool_.empty()) return records_.emplace_back();
    Attack& attack = *attackPool_.front();
    attackPool_.pop_front();
    return attack;
}

void AttacksController::Tick(float deltaTimeInSeconds) {
    for (size_t i = 0; i < attacksToAddThisFrame_.size(); ++i) {
        Attack* attack = attacksToAddThisFrame_[i];
        // Also catches a record queued twice in one frame, since its first entry has just set the
        // flag.
        if (attack->inFlight_) {
            // The rest of the queue is dropped with it, so that the next tick does not fail again.
            attacksToAddThisFrame_.clear();
            throw std::logic_error("Attack already added to the source.");
        }
        attack->inFlight_ = true;
        AttacksOf(attack->source).push_back(attack);
    }
    if (!attacksToAddThisFrame_.empty()) {
        // Subscribers may add attacks: those wait in the emptied list for the next tick.
        filedThisFrame_.swap(attacksToAddThisFrame_);
        // Clears even when a subscriber throws; otherwise the next swap would put these attacks
        // back into the queue while they are in flight.
        struct Clear {
            std::vector<Attack*>& list;
            ~Clear() { list.clear(); }
        } clear{filedThisFrame_};
        onAttackAdded_.OnNext(AttackBatch(filedThisFrame_));
    }

    attacksHitThisFrame_.clear();
    for (auto& [source, attacks] : attacksBySource_) {
        size_t kept = 0;
        for (Attack* attack : attacks) {
            // Attacks filed above lose this frame's time too.
            attack->timeToHitLeftSeconds -= deltaTimeInSeconds;
            if (attack->timeToHitLeftSeconds <= 0) {
                attacksHitThisFrame_.push_back(attack);
            } else {
                // Closes gaps in place and keeps the filing order: if the first of three arrives,
                // the others move to slots 0 and 1 and the list shrinks to 2.
                attacks[kept++] = attack;
            }
        }
        attacks.resize(kept);
    }
    if (attacksHitThisFrame_.empty()) return;

    // Holding the shared pointer keeps the target alive until the hits have been emitted.
    const std::shared_ptr<target::IMorvantisController> target = target_ ? target_->Value().lock() : nullptr;
    if (!target) log::Warning("{} attacks hit before the target was bound", attacksHitThisFrame_.size());
    // Whatever happens below, the arrived records go back to the free list.
    struct Recycle {
        AttacksController& self;
        ~Recycle() {
            for (Attack* attack : self.attacksHitThisFrame_) {
                attack->inFlight_ = false;
                // A holder that noted generation 4 now sees 5 and knows its attack has arrived,
                // even once the record flies again.
                ++attack->generation_;
                self.attackPool_.push_back(attack);
            }
            self.attacksHitThisFrame_.clear();
        }
    } recycle{*this};
    if (target) {
        for (Attack* attack : attacksHitThisFrame_) target->Damage(attack->source, attack->damage);
    }
    // Emitted without a target as well, but not if Damage throws. The records are recycled only
    // afterwards, so a subscriber that asks for a new one cannot get one from this batch.
    onHit_.OnNext(AttackBatch(attacksHitThisFrame_));
}

}  // namespace px::attacks
