#include "game/presentation/ships/kinetic_striker_building_presenter.h"

#include <algorithm>

#include "core/tasks/scheduler.h"

namespace px::presentation::ships {

float KineticStrikerBuildingPresenter::RodY(int rod, int rodCount, float reloadProgress, float startY, float endY) {
    const float share = std::clamp(reloadProgress * static_cast<float>(rodCount) - static_cast<float>(rod), 0.0f, 1.0f);
    return startY + share * (endY - startY);
}

void KineticStrikerBuildingPresenter::OnModelChanged(const std::shared_ptr<px::ships::IKineticStrikerBuilding>& ship) {
    ship_ = ship;
    ModelSubscriptions() += ship->IsReloading().Subscribe([this](bool) { RequestRedraw(); });
    ModelSubscriptions() += ship->IsUnlocked().Subscribe([this](bool) { RequestRedraw(); });
    ModelSubscriptions() += ship->ReloadProgress().Subscribe([this](float) { RequestRedraw(); });
    ModelSubscriptions() += ship->CurrentAttackCount().Subscribe([this](int32_t) { RequestRedraw(); });
    ModelSubscriptions() += ship->Position().Subscribe([this](Vec2 position) {
        if (scene::Node* target = settings_.idleAnimationTarget.Get()) target->SetWorldPosition(position);
    });
}

void KineticStrikerBuildingPresenter::OnModelChangedToNull() {
    if (updateViewCts_) updateViewCts_->Cancel();
    updateViewCts_.reset();
    redrawPending_ = false;
    ship_.reset();
}

void KineticStrikerBuildingPresenter::RequestRedraw() {
    // One redraw a frame, a frame later, reading every input as it is then. A pending redraw is kept rather than
    // restarted: the ship ticks before the frame's waits resume, so restarting it at every change of the reload
    // progress would put it off for as long as the reload runs.
    if (redrawPending_) return;
    redrawPending_ = true;
    updateViewCts_.emplace();
    StartRoutine(&KineticStrikerBuildingPresenter::Redraw, this, updateViewCts_->Token()).Forget();
}

tasks::Task<> KineticStrikerBuildingPresenter::Redraw(tasks::CancellationToken token) {
    co_await tasks::NextFrame(token);
    redrawPending_ = false;
    Draw();
}

void KineticStrikerBuildingPresenter::Draw() {
    if (!ship_) return;
    const int count = static_cast<int>(settings_.attackRods.size());
    const bool reloading = ship_->IsReloading().Value();
    const bool unlocked = ship_->IsUnlocked().Value();
    const int fired = ship_->CurrentAttackCount().Value();
    const float progress = ship_->ReloadProgress().Value();
    for (int i = 0; i < count; ++i) {
        scene::Node* rod = settings_.attackRods[static_cast<size_t>(i)].Get();
        if (!rod) continue;
        if (reloading) {
            const Vec2 at = rod->LocalPosition();
            rod->SetLocalPosition(
                {at.x, RodY(i, count, progress, settings_.rodStartPositionY, settings_.rodEndPositionY)});
        }
        rod->SetActive(RodShown(i, unlocked, reloading, fired));
    }
}

}  // namespace px::presentation::ships
