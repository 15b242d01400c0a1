#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/animation/animation_curve.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/domain/ships/attack_building.h"

namespace px::presentation::ships {

// The reactor follows its ship's bob; its portals glow while it fires and close and reopen while it reloads:
// closing over the first windDownDurationFactor of the reload, closed for reloadingPauseFactor more, reopening
// over the rest. The portals show as the ship was unlocked when the model was set: the build's reveal shows them
// on an unlock.
class AntiMatterReactorBuildingPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::ships::IAttackBuilding>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<scene::Node> moveTarget;
        std::vector<scene::Ref<scene::Node>> portalScaleTargets;
        std::vector<scene::Ref<particles::ParticleSystem>> portalParticles;
        float windDownDurationFactor = 0.2f;
        float reloadingPauseFactor = 0.3f;
        animation::AnimationCurve windDownCurve = animation::AnimationCurve::EaseInOut(0, 0, 1, 1);
        animation::AnimationCurve windUpCurve = animation::AnimationCurve::EaseInOut(0, 0, 1, 1);
    };
    explicit AntiMatterReactorBuildingPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    // The portals' scale at this reload progress; none while they stay as they are.
    std::optional<float> PortalScaleAt(float reloadProgress) const;

protected:
    void OnModelChanged(const std::shared_ptr<px::ships::IAttackBuilding>& ship) override;

private:
    void SwitchReload(bool reloading);
    tasks::Task<> ReloadRoutine(tasks::CancellationToken token);

    Settings settings_;
    std::weak_ptr<px::ships::IAttackBuilding> ship_;
    std::optional<tasks::CancellationSource> reloadRoutine_;
};

}  // namespace px::presentation::ships
