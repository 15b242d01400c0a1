#pragma once

#include <memory>
#include <utility>

#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/animation/tween.h"
#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/domain/ships/asteroid_drill_building.h"

namespace px::presentation::ships {

// The drill travels from its top to its bottom place while it drills, shaking for the attack's duration, and
// climbs back while it reloads. The ship's bob moves `idleAnimationTarget`.
class AsteroidDrillBuildingPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::ships::IAsteroidDrillBuilding>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<scene::Node> moveTarget;
        scene::Ref<scene::Node> shakeTarget;
        scene::Ref<scene::Node> idleAnimationTarget;
        // Local positions of moveTarget.
        Vec2 topDrillPosition{0, 0};
        Vec2 bottomDrillPosition{0, -0.3f};
        Vec2 shakeStrength{0.04f, 0.02f};
        // Seconds between two of the shake's offsets.
        float shakeFrequency = 0.1f;
    };
    explicit AsteroidDrillBuildingPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    bool IsShaking() const { return shakeSequence_.IsPlaying(); }

protected:
    void OnModelChanged(const std::shared_ptr<px::ships::IAsteroidDrillBuilding>& ship) override;
    void OnModelChangedToNull() override;

private:
    void SwitchPhase(bool reloading);
    void PlaceDrill(Vec2 from, Vec2 to, float progress);

    Settings settings_;
    std::weak_ptr<px::ships::IAsteroidDrillBuilding> ship_;
    rx::SubscriptionBag stateDisposables_;
    animation::Tween shakeSequence_;
};

}  // namespace px::presentation::ships
