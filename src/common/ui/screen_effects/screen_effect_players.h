#pragma once

#include <memory>
#include <vector>

#include "common/ui/animations/clip_animator.h"
#include "common/ui/screen_effects/screen_effect.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/task.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/ref.h"

namespace px::ui_kit {

// Plays its effect each time it is enabled with one, without waiting for it.
class PlayScreenEffectOnEnable final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IScreenEffect>> {
public:
    struct Settings {
        ModelSettings model;
    };
    explicit PlayScreenEffectOnEnable(Settings settings) : ReactiveAssetReferenceComponent(std::move(settings.model)) {}

protected:
    void OnModelChanged(const std::shared_ptr<IScreenEffect>& effect) override { effect->Play().Forget(); }
};

// Each time its effect starts, plays the animator's default clip and marks the effect completed after the clip's
// length (or a custom duration) of frame time.
class ScreenEffectPlayer final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IScreenEffect>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ClipAnimator> animation;
        bool useCustomDuration = false;
        float duration = 1;
    };
    explicit ScreenEffectPlayer(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    void OnPlay();

protected:
    void OnModelChanged(const std::shared_ptr<IScreenEffect>& effect) override;

private:
    tasks::Task<> PlayRoutine();

    Settings settings_;
};

// Each time its effect starts, starts its particle systems and marks the effect completed after the longest of
// their cycles (or a custom duration) of frame time.
class ScreenEffectParticlesPlayer final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IScreenEffect>> {
public:
    struct Settings {
        ModelSettings model;
        std::vector<scene::Ref<particles::ParticleSystem>> particleSystems;
        bool useCustomDuration = false;
        float duration = 1;
    };
    explicit ScreenEffectParticlesPlayer(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    void OnPlay();

protected:
    void OnModelChanged(const std::shared_ptr<IScreenEffect>& effect) override;

private:
    tasks::Task<> PlayRoutine();

    Settings settings_;
};

}  // namespace px::ui_kit
