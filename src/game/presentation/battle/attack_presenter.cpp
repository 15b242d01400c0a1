/*
 * Moves pooled projectile views along their attacks. The collection subscribes to the attacks
 * controller, filters new attacks by presentation source and hands each match a view from its
 * pool. The view then polls the attack's record every frame through Progress, places itself
 * through UpdateAttack and calls back on arrival, which puts it in the pool again. The pool and
 * the views' flying state must agree: a view is either following an attack or listed as free.
 */
#include "game/presentation/battle/attack_presenter.h"

#include <cmath>
#include <utility>

#include "core/log/log.h"
#include "engine/scene/node.h"
#include "game/domain/ids/world_positions.h"

namespace px::presentation::battle {

using ids::WorldPositions;

void AttackPresenter::Present(const attacks::Attack& attack, ReturnToPool returnToPool) {
    attack_ = &attack;
    generation_ = attack.Generation();
    plan_ = {.source = attack.source,
             .type = attack.type,
             .sourcePosition = attack.sourcePosition,
             .targetPosition = attack.targetPosition,
             .timeToHitTargetSeconds = attack.timeToHitTargetSeconds};
    returnToPool_ = std::move(returnToPool);
    OnAttackAdded(plan_);
    UpdateAttack(plan_, 0);
}

void AttackPresenter::Clear() {
    attack_ = nullptr;
    returnToPool_ = {};
}

// The zero test comes first because it guards the division. With 0.7 s of travel and 0.35 s left
// the result is 0.5; a time left below zero gives more than 1, which Update also takes as arrival.
float AttackPresenter::Progress(const attacks::Attack& attack, uint64_t generation, float timeToHitTargetSeconds) {
    if (timeToHitTargetSeconds <= 0 || attack.HasArrived(generation)) return 1;
    return 1 - attack.timeToHitLeftSeconds / timeToHitTargetSeconds;
}

Vec2 AttackPresenter::GetHitPointFrom(Vec2 q) {
    const Vec2 d = q - WorldPositions::MorvantisPosition;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A point on the centre has no direction, so the division is skipped and the zero vector
    // stands in.
    const Vec2 direction = length > 1e-5f ? d / length : Vec2{0, 0};
    return WorldPositions::MorvantisPosition + direction * WorldPositions::MorvantisRadius;
}

bool AttackPresenter::Moved(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    return d.x * d.x + d.y * d.y >= 1e-10f;
}

void AttackPresenter::Update() {
    if (!attack_) return;
    const float t = Progress(*attack_, generation_, plan_.timeToHitTargetSeconds);
    UpdateAttack(plan_, t);
    if (t < 1) return;
    attack_ = nullptr;
    // The callback goes first: it may hand this view a new attack before the hit hook runs.
    if (ReturnToPool callback = std::exchange(returnToPool_, {})) callback(*this);
    OnHit();
}

void AttackPresenter::SetRight(Vec2 direction) {
    GetNode().SetLocalRotation(std::atan2(direction.y, direction.x));
}

void AttackPresenter::SetUp(Vec2 direction) {
    // Up is a quarter turn ahead of right, hence the subtraction: for the direction (0, 1) atan2
    // gives about 1.5708 and the rotation comes out as 0.
    GetNode().SetLocalRotation(std::atan2(direction.y, direction.x) - 1.5707963f);
}

void AttackPresenter::PlaceAt(Vec2 world) {
    GetNode().SetWorldPosition(world);
}

AttackCollectionPresenter::AttackCollectionPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void AttackCollectionPresenter::OnModelChanged(const std::shared_ptr<attacks::IAttacksController>& attacks) {
    // The pool is rebuilt from the full list of views, so those still flying for a previous
    // controller are cleared too and none is listed twice.
    pool_.clear();
    for (const scene::Ref<AttackPresenter>& view : settings_.attackPresenters) {
        if (!view) continue;
        if (settings_.moveOnReturnToPool) view->GetNode().SetActive(true);
        ReturnToPool(*view);
    }
    ModelSubscriptions() +=
        attacks->OnAttackAdded().Subscribe([this](attacks::AttackBatch batch) { OnAttackAdded(batch); });
    const std::vector<attacks::Attack*>& inFlight = attacks->GetAttacks(settings_.presentationSourceId);
    // Copied: handing out views must not depend on the live list staying put.
    const std::vector<attacks::Attack*> already(inFlight.begin(), inFlight.end());
    OnAttackAdded(already);
}

void AttackCollectionPresenter::OnModelChangedToNull() {
    // The records belong to the controller that is going: no view may read them again.
    for (const scene::Ref<AttackPresenter>& view : settings_.attackPresenters) {
        // Views that are not flying are already in the pool; returning them again would list them
        // twice.
        if (view && view->IsFlying()) ReturnToPool(*view);
    }
}

void AttackCollectionPresenter::OnAttackAdded(attacks::AttackBatch batch) {
    for (const attacks::Attack* attack : batch) {
        if (attack->presentationSource != settings_.presentationSourceId) continue;
        AttackPresenter* view = nullptr;
        // Empty references are dropped on the way to the first usable view.
        while (!pool_.empty() && !view) {
            view = pool_.back().Get();
            pool_.pop_back();
        }
        if (!view) {
            if (!hasShownPoolEmptyWarning_) {
                log::Warning("AttackPresenter pool is empty. Consider increasing the pool size.");
                hasShownPoolEmptyWarning_ = true;
            }
            return;
        }
        if (!settings_.moveOnReturnToPool) view->GetNode().SetActive(true);
        view->Present(*attack, [this](AttackPresenter& done) { ReturnToPool(done); });
    }
}

void AttackCollectionPresenter::ReturnToPool(AttackPresenter& view) {
    view.Clear();
    if (settings_.moveOnReturnToPool) {
        view.GetNode().SetWorldPosition(PooledPosition);
    } else {
        view.GetNode().SetActive(false);
    }
    pool_.emplace_back(view);
}

}  // namespace px::presentation::battle
