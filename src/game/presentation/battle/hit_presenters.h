#pragma once

#include <memory>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/task.h"
#include "engine/animation/tween.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/world/sprite_renderer.h"
#include "game/domain/attack_types/pebble_attack_type_controller.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/presentation/battle/battle_assets.h"
#include "game/presentation/battle/floating_text.h"

namespace px::presentation::battle {

// An effect that plays each time its node is activated: its particles burst and its flash swells and fades.
class HitEffect final : public scene::Component {
public:
    struct Settings {
        std::vector<scene::Ref<particles::ParticleSystem>> particles;
        // How many each system emits at once.
        int burst = 16;
        scene::Ref<world::SpriteRenderer> flash;
        float flashFrom = 0.3f;
        float flashTo = 1.4f;
        // The flash's opacity as it starts; it fades to nothing.
        float flashAlpha = 1;
        float flashDuration = 0.35f;
    };
    explicit HitEffect(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override { flash_.Stop(); }

private:
    Settings settings_;
    animation::Tween flash_;
};

// Explosions where explosion attacks hit: a fixed pool of effect objects, each shown for a while at its hit point.
// When the pool is empty the rest of the hit batch shows none, with a warning each time.
class ExplosionAttackHitPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<attacks::IAttacksController>> {
public:
    struct Settings {
        ModelSettings model;
        float explosionDurationSeconds = 1;
        std::vector<scene::Ref<scene::Node>> explosionPresenters;
        // Once a hit batch that shows an explosion.
        SoundSlot sound;
    };

    explicit ExplosionAttackHitPresenter(Settings settings);

    int FreeCount() const { return static_cast<int>(pool_.size()); }

protected:
    void OnModelChanged(const std::shared_ptr<attacks::IAttacksController>& attacks) override;

private:
    void OnHit(attacks::AttackBatch batch);
    tasks::Task<> Release(scene::Ref<scene::Node> effect);

    Settings settings_;
    std::vector<scene::Ref<scene::Node>> pool_;
};

// The word "Split!" where each pebble splits, while the floating texts have one free.
class PebbleAttackSplitPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<attack_types::IPebbleAttackTypeController>> {
public:
    static constexpr std::string_view SplitText = "Split!";

    struct Settings {
        ModelSettings model;
        scene::Ref<FloatingTextCollectionPresenter> floatingTextCollectionPresenter;
    };

    explicit PebbleAttackSplitPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<attack_types::IPebbleAttackTypeController>& pebbles) override;

private:
    Settings settings_;
};

}  // namespace px::presentation::battle
