#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/big_numbers/big_double.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "engine/animation/tween.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/world/sprite_renderer.h"
#include "game/presentation/battle/battle_assets.h"
#include "game/presentation/battle/floating_text.h"

namespace px::presentation::battle {

// The target on the game page: it takes the player's taps, turns faster as its health runs out, follows the
// target's scale smoothly, gathers the shards its damage earns into at most one floating number an interval, and
// when a level ends throws the completion rewards, pulls its particles in and bursts while a new crystal grows in.
//
// Each tap squashes the crystal, rings, sparks glints and chips, and plays the next tap sound of a climbing streak.
class MorvantisPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<target::IMorvantisController>> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<Slot<levels::ILevelController>> levels;
        std::shared_ptr<Slot<flying_icons::IFlyingIconsController>> flyingIcons;
        // Turned and scaled.
        scene::Ref<scene::Node> scaleTarget;
        // The crystal's own art under the scale target: squashed on taps, grown in after a burst.
        scene::Ref<scene::Node> crystal;
        // Over the crystal; a completed level's rewards fly from where it is on the screen.
        scene::Ref<ui::Button> tapButton;
        scene::Ref<FloatingTextCollectionPresenter> floatingTextPresenter;
        // Put before every gathered number (label markup).
        std::string floatingTextPrefix;
        SoundSlot damageSoundFX;
        SoundSlot levelCompleteSoundFX;
        std::array<SoundSlot, 8> tapSoundFX{};
        scene::Ref<particles::ParticleSystem> pullInParticles;
        scene::Ref<particles::ParticleSystem> explodeParticles;
        // Tap feedback.
        scene::Ref<particles::ParticleSystem> tapChips;
        scene::Ref<particles::ParticleSystem> tapGlints;
        scene::Ref<world::SpriteRenderer> tapRing;
        float minTimeBetweenFloatingText = 0.2f;
        // Degrees a second at progress 0 and 1; negative turns clockwise.
        float startRotationSpeed = -10;
        float targetRotationSpeed = -100;
        float morvantisScaleSmoothTime = 0.1f;
        float morvantisScaleMaxVelocity = 10;
        // A pause longer than this starts the tap sounds' climb again.
        float tapStreakTimeoutSeconds = 0.7f;
    };

    explicit MorvantisPresenter(Settings settings);

    bool CanUpdateScale() const { return canUpdateScale_; }
    const BigDouble& AccumulatedShardAmount() const { return accumulatedShardAmount_; }
    int TapStreak() const { return tapStreak_; }

    // Rotation speed in degrees a second for a progress, clamped to 0..1.
    static float RotationSpeed(float progress, float start, float target);

protected:
    void OnModelChanged(const std::shared_ptr<target::IMorvantisController>& morvantis) override;
    void OnModelChangedToNull() override;
    void Update() override;

private:
    void SetScale(float scale);
    void OnTapped();
    void OnShardsEarned(const BigDouble& amount);
    void OnLevelCompleted();
    tasks::Task<> ShowFloatingText();
    tasks::Task<> PlayMorvantisTransitionAnimation();
    void PlayTapFeedback();
    void GrowIn();

    Settings settings_;
    std::shared_ptr<target::IMorvantisController> model_;
    BigDouble accumulatedShardAmount_;
    bool gathering_ = false;
    float morvantisScaleVelocity_ = 0;
    bool canUpdateScale_ = true;
    rx::SubscriptionBag levelSubscriptions_;
    int tapStreak_ = 0;
    double lastTapTime_ = -1e9;
    animation::Tween squash_;
    animation::Tween ring_;
    animation::Tween growIn_;
};

}  // namespace px::presentation::battle
