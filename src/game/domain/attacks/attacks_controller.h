#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/ticks/tickable.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "engine/math/rect.h"
#include "game/domain/attacks/attack.h"

namespace px::target {
class IMorvantisController;
}

namespace px::attacks {

// A batch of attacks; valid only while it is being emitted.
using AttackBatch = std::span<Attack* const>;

// The attacks in flight: what is added during a frame is filed on the next tick, every tick counts the travel
// times down and the arrived attacks damage the target.
class IAttacksController {
public:
    virtual ~IAttacksController() = default;

    // The attacks filed in a tick, at most once a tick.
    virtual rx::Observable<AttackBatch> OnAttackAdded() const = 0;
    // The attacks that arrived in a tick, after their damage reached the target; attacks added by a subscriber
    // are filed on the next tick.
    virtual rx::Observable<AttackBatch> OnHit() const = 0;
    // The live list of attacks in flight from a source, in filing order; an unknown source gets an empty list
    // that fills as its attacks are filed. The reference stays valid as long as the controller.
    virtual const std::vector<Attack*>& GetAttacks(std::string_view source) = 0;
    // Queues a record from GetOrCreateAttack for filing on the next tick.
    virtual void Add(Attack& attack) = 0;
    // A free record to fill and pass to Add.
    virtual Attack& GetOrCreateAttack() = 0;

    void Add(std::string_view source, AttackType type, const BigDouble& damage, float timeToHitTargetSeconds,
             Vec2 sourcePosition) {
        Add(source, source, type, damage, timeToHitTargetSeconds, sourcePosition, Vec2(0.0f, 0.0f));
    }
    void Add(std::string_view source, AttackType type, const BigDouble& damage, float timeToHitTargetSeconds,
             Vec2 sourcePosition, Vec2 targetPosition) {
        Add(source, source, type, damage, timeToHitTargetSeconds, sourcePosition, targetPosition);
    }
    void Add(std::string_view source, std::string_view presentationSource, AttackType type, const BigDouble& damage,
             float timeToHitTargetSeconds, Vec2 sourcePosition, Vec2 targetPosition) {
        Attack& attack = GetOrCreateAttack();
        attack.Set(source, presentationSource, type, damage, timeToHitTargetSeconds, sourcePosition, targetPosition);
        Add(attack);
    }
};

// The first tickable of every frame. The target is bound after this controller, so it comes late-bound (the
// container's GetAsReadOnlyReactiveProperty<target::IMorvantisController>()); hits
// while it is missing damage nothing and are logged. Records and lists are recycled, so a steady stream of
// attacks allocates nothing. Main thread only.
class AttacksController final : public IAttacksController, public ticks::ITickable {
public:
    using TargetProperty = rx::ReadOnlyProperty<std::weak_ptr<target::IMorvantisController>>;

    explicit AttacksController(std::shared_ptr<const TargetProperty> target);

    rx::Observable<AttackBatch> OnAttackAdded() const override { return onAttackAdded_.AsObservable(); }
    rx::Observable<AttackBatch> OnHit() const override { return onHit_.AsObservable(); }
    const std::vector<Attack*>& GetAttacks(std::string_view source) override;
    using IAttacksController::Add;
    void Add(Attack& attack) override;
    Attack& GetOrCreateAttack() override;

    // Throws std::logic_error "Attack already added to the source." for a record queued while still in flight,
    // and passes on the target's error for an unknown source.
    void Tick(float deltaTimeInSeconds) override;

private:
    std::vector<Attack*>& AttacksOf(std::string_view source);

    std::shared_ptr<const TargetProperty> target_;
    InsertionOrderedMap<std::string, std::vector<Attack*>> attacksBySource_;
    // Node-based, so records never move.
    std::deque<Attack> records_;
    std::deque<Attack*> attackPool_;
    std::vector<Attack*> attacksToAddThisFrame_;
    std::vector<Attack*> filedThisFrame_;
    std::vector<Attack*> attacksHitThisFrame_;
    std::string lookupKey_;
    rx::Subject<AttackBatch> onAttackAdded_;
    rx::Subject<AttackBatch> onHit_;
};

}  // namespace px::attacks
