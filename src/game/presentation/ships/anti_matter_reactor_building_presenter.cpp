/*
 * Moves the reactor with its ship and drives its portals from the reload state. A change of the
 * reload flag goes to SwitchReload, which stops the particles and then either plays them again or
 * starts a per-frame routine that turns the reload progress into a portal scale. The ship is held
 * weakly, so both steps look it up again and give up when it is gone.
 */
#include "game/presentation/ships/anti_matter_reactor_building_presenter.h"

#include <algorithm>

#include "core/tasks/scheduler.h"

namespace px::presentation::ships {

namespace {

float ClampPortal(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

// With the default factors 0.2 and 0.3, progress 0.1 reads the wind-down curve at 0.5, 0.4 gives
// no scale, and 0.75 reads the wind-up curve at (0.75 − 0.5) / 0.5 = 0.5. Curve values outside
// 0..1 are clamped.
std::optional<float> AntiMatterReactorBuildingPresenter::PortalScaleAt(float a) const {
    const float d = settings_.windDownDurationFactor;
    const float p = settings_.reloadingPauseFactor;
    if (a <= d) return 1 - ClampPortal(settings_.windDownCurve.Evaluate(a / d));
    if (a > d + p) return ClampPortal(settings_.windUpCurve.Evaluate((a - d - p) / (1 - d - p)));
    return std::nullopt;
}

void AntiMatterReactorBuildingPresenter::OnModelChanged(const std::shared_ptr<px::ships::IAttackBuilding>& ship) {
    ship_ = ship;
    ModelSubscriptions() += ship->Position().Subscribe([this](Vec2 position) {
        if (scene::Node* target = settings_.moveTarget.Get()) target->SetWorldPosition(position);
    });
    ModelSubscriptions() += ship->IsReloading().Subscribe([this](bool reloading) { SwitchReload(reloading); });
    const bool unlocked = ship->IsUnlocked().Value();
    scene::SetActive(settings_.portalScaleTargets, unlocked);
}

void AntiMatterReactorBuildingPresenter::SwitchReload(bool reloading) {
    for (const scene::Ref<particles::ParticleSystem>& effect : settings_.portalParticles)
        if (particles::ParticleSystem* system = effect.Get()) system->Stop();
    // The previous routine is cancelled before a new one can start, so that two never scale the
    // same portals.
    if (reloadRoutine_) reloadRoutine_->Cancel();
    reloadRoutine_.reset();
    const std::shared_ptr<px::ships::IAttackBuilding> ship = ship_.lock();
    if (!ship || !ship->IsUnlocked().Value()) return;
    if (!reloading) {
        for (const scene::Ref<particles::ParticleSystem>& effect : settings_.portalParticles)
            if (particles::ParticleSystem* system = effect.Get()) system->Play();
        return;
    }
    if (!Enabled()) return;
    reloadRoutine_.emplace();
    StartRoutine(&AntiMatterReactorBuildingPresenter::ReloadRoutine, this, reloadRoutine_->Token()).Forget();
}

tasks::Task<> AntiMatterReactorBuildingPresenter::ReloadRoutine(tasks::CancellationToken token) {
    for (;;) {
        const std::shared_ptr<px::ships::IAttackBuilding> ship = ship_.lock();
        if (!ship) co_return;
        const float progress = ship->ReloadProgress().Value();
        if (progress >= 1) break;
        if (const std::optional<float> scale = PortalScaleAt(progress)) {
            for (const scene::Ref<scene::Node>& portal : settings_.portalScaleTargets)
                if (scene::Node* node = portal.Get()) node->SetLocalScale({*scale, *scale});
        }
        co_await tasks::NextFrame(token);
    }
    // Reached only when the progress came to 1; the next switch then has no routine to cancel.
    reloadRoutine_.reset();
}

}  // namespace px::presentation::ships
