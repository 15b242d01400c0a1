#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/domain/attacks/attacks_controller.h"

namespace px::presentation::battle {

// What a projectile view keeps of its attack: the travel values are copied when it is handed the attack, because
// the attacks controller reuses a record once it has arrived and may hand it to a new attack at once.
struct FlightPlan {
    std::string source;
    attacks::AttackType type = attacks::AttackType::None;
    Vec2 sourcePosition{0, 0};
    Vec2 targetPosition{0, 0};
    float timeToHitTargetSeconds = 0;
};

// The base of every projectile view: it follows one attack in flight, places itself for the attack's progress each
// frame and hands itself back to its collection in the frame in which the attack arrives. An attack whose record
// has been recycled since (its generation changed) counts as arrived.
class AttackPresenter : public scene::Component {
public:
    using ReturnToPool = std::function<void(AttackPresenter&)>;

    // Starts following the attack at progress 0. The record must outlive this call; later frames read it only
    // while its generation is the one seen here.
    void Present(const attacks::Attack& attack, ReturnToPool returnToPool);
    // Lets go of the attack without returning.
    void Clear();
    bool IsFlying() const { return attack_ != nullptr; }
    const FlightPlan& Plan() const { return plan_; }

    // The progress of a followed attack: 1 for an instant or arrived one, else 1 − time left ÷ travel time.
    static float Progress(const attacks::Attack& attack, uint64_t generation, float timeToHitTargetSeconds);
    // The point of the target's rim toward q; the centre itself for a q on the centre.
    static Vec2 GetHitPointFrom(Vec2 q);
    // "Moved": the squared distance is at least 1e-10.
    static bool Moved(Vec2 from, Vec2 to);

protected:
    virtual void OnAttackAdded(const FlightPlan&) {}
    // Places the view for progress t (0 at the source, 1 on arrival; a curve may carry it further).
    virtual void UpdateAttack(const FlightPlan& plan, float t) = 0;
    virtual void OnHit() {}

    void Update() override;
    void OnDisabled() override { Clear(); }

    // Turns the node so that its right (x) or up (y) axis points along the direction.
    void SetRight(Vec2 direction);
    void SetUp(Vec2 direction);
    void PlaceAt(Vec2 world);

private:
    const attacks::Attack* attack_ = nullptr;
    uint64_t generation_ = 0;
    FlightPlan plan_;
    ReturnToPool returnToPool_;
};

// One pool of projectile views of one kind for one presentation source (a ship id, or one of
// AttackPresentationIds): each filed attack of that source takes a free view until it arrives. When the pool runs
// out, the rest of the batch goes undrawn and one warning is logged in the collection's life.
class AttackCollectionPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<attacks::IAttacksController>> {
public:
    struct Settings {
        ModelSettings model;
        std::string presentationSourceId;
        std::vector<scene::Ref<AttackPresenter>> attackPresenters;
        // Park free views far away instead of deactivating them.
        bool moveOnReturnToPool = false;
    };
    static constexpr Vec2 PooledPosition{10000, 10000};

    explicit AttackCollectionPresenter(Settings settings);

    int FreeCount() const { return static_cast<int>(pool_.size()); }
    const std::string& PresentationSourceId() const { return settings_.presentationSourceId; }

protected:
    void OnModelChanged(const std::shared_ptr<attacks::IAttacksController>& attacks) override;
    void OnModelChangedToNull() override;

private:
    void OnAttackAdded(attacks::AttackBatch batch);
    void ReturnToPool(AttackPresenter& view);

    Settings settings_;
    std::vector<scene::Ref<AttackPresenter>> pool_;
    bool hasShownPoolEmptyWarning_ = false;
};

}  // namespace px::presentation::battle
