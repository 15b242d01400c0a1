/*
 * Drives the target's look from its model and passes taps back to it. Each frame the scale target
 * turns, faster as progress grows, and eases towards the model's scale. Earned shards are summed
 * and shown as spaced floating numbers by a single routine, guarded by gathering_. A completed
 * level sends off its reward icons and starts a transition, during which canUpdateScale_ holds the
 * scale still.
 */
#include "game/presentation/battle/morvantis_presenter.h"

#include <algorithm>
#include <numbers>
#include <optional>

#include "core/tasks/scheduler.h"
#include "engine/animation/smooth_damp.h"
#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace px::presentation::battle {

MorvantisPresenter::MorvantisPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

// Linear between the two speeds, in degrees a second, with progress held to 0..1. From 10 to 50, a
// progress of 0.25 gives 20, and 1.5 gives 50.
float MorvantisPresenter::RotationSpeed(float progress, float start, float target) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    return start + (target - start) * p;
}

void MorvantisPresenter::OnModelChanged(const std::shared_ptr<target::IMorvantisController>& morvantis) {
    // A gather or transition of the previous model ends with it, so that one model never has two gatherers.
    StopRoutines();
    model_ = morvantis;
    // A transition stopped above never reaches the line that sets this again, so it is set here.
    canUpdateScale_ = true;
    accumulatedShardAmount_ = BigDouble::Zero();
    gathering_ = false;
    morvantisScaleVelocity_ = 0;
    // A new model's scale is taken at once, with no leftover velocity, instead of easing over from
    // the previous model's.
    SetScale(morvantis->Scale().Value());
    if (ui::Button* button = settings_.tapButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([this] { OnTapped(); });
    }
    ModelSubscriptions() +=
        morvantis->OnShardsEarned().Subscribe([this](const BigDouble& amount) { OnShardsEarned(amount); });
    if (settings_.levels) {
        ModelSubscriptions() +=
            settings_.levels->Subscribe([this](const std::shared_ptr<levels::ILevelController>& levels) {
                // The level controller can be replaced while the model stays, so its subscriptions
                // are kept apart and dropped before the new controller's are added.
                levelSubscriptions_.Clear();
                if (levels)
                    levelSubscriptions_ +=
                        levels->OnLevelCompleted().Subscribe([this](rx::Unit) { OnLevelCompleted(); });
            });
    }
}

void MorvantisPresenter::OnModelChangedToNull() {
    levelSubscriptions_.Clear();
    model_.reset();
    StopRoutines();
    // The stopped gather can't clear this itself; left true, it would keep the next gather from
    // starting.
    gathering_ = false;
}

void MorvantisPresenter::SetScale(float scale) {
    if (scene::Node* target = settings_.scaleTarget.Get()) target->SetLocalScale({scale, scale});
}

void MorvantisPresenter::Update() {
    if (!model_) return;
    scene::Node* target = settings_.scaleTarget.Get();
    if (!target) return;
    const float dt = Time().delta;
    const float speed =
        RotationSpeed(model_->Progress().Value(), settings_.startRotationSpeed, settings_.targetRotationSpeed);
    // The speed is in degrees and the rotation in radians: 90 degrees a second over 0.02 s adds
    // 1.8 degrees, about 0.031 radians.
    target->SetLocalRotation(target->LocalRotation() + speed * dt * std::numbers::pi_v<float> / 180);
    // Checked after the turn, so the target keeps rotating through a transition.
    if (!canUpdateScale_) return;
    // The velocity field carries over from frame to frame; SmoothDamp reads and updates it. The
    // scale is uniform, so x stands for both axes.
    const float scale =
        animation::SmoothDamp(target->LocalScale().x, model_->Scale().Value(), morvantisScaleVelocity_,
                              settings_.morvantisScaleSmoothTime, dt, settings_.morvantisScaleMaxVelocity);
    SetScale(scale);
}

void MorvantisPresenter::OnTapped() {
    if (!model_) return;
    model_->OnTapped();
    const double now = Time().time;
    // Counts taps that follow one another within the timeout. With a timeout of 0.5 s, taps at
    // 1.0, 1.3 and 2.5 s make the streak n, n + 1 and 0.
    tapStreak_ = now - lastTapTime_ <= settings_.tapStreakTimeoutSeconds ? tapStreak_ + 1 : 0;
    lastTapTime_ = now;
    // The streak picks the sound and wraps round: three sounds play as 0, 1, 2, 0. There must be
    // at least one, or the remainder divides by zero.
    Play(settings_.tapSoundFX[static_cast<size_t>(tapStreak_) % settings_.tapSoundFX.size()]);
    PlayTapFeedback();
}

void MorvantisPresenter::PlayTapFeedback() {
    if (particles::ParticleSystem* chips = settings_.tapChips.Get()) chips->Emit(6);
    if (particles::ParticleSystem* glints = settings_.tapGlints.Get()) glints->Emit(2);
    // The squash and the grow-in both write the crystal's scale, so a tap during a grow-in leaves
    // it alone.
    if (scene::Node* crystal = settings_.crystal.Get(); crystal && !growIn_.IsPlaying()) {
        // Finishing the last punch first puts the crystal back at its resting scale; starting from
        // a half-squashed one would let quick taps shift it for good.
        squash_.Complete();
        squash_ = GetEngine().Tweens().Play(
            animation::PunchSettings<Vec2>{.get = [crystal] { return crystal->LocalScale(); },
                                           .set = [crystal](const Vec2& scale) { crystal->SetLocalScale(scale); },
                                           .strength = {-0.03f, -0.03f},
                                           .duration = 0.12f,
                                           .frequency = 1,
                                           .lifetime = crystal->Lifetime()});
    }
    if (world::SpriteRenderer* ring = settings_.tapRing.Get()) {
        scene::Node& node = ring->GetNode();
        const Color color = ring->GetColor();
        ring_.Stop();
        // One value from 0 to 1 drives both size and opacity: at 0.5 the scale is 1.025 and the
        // alpha 0.25. The ring's own alpha is not used.
        ring_ = GetEngine().Tweens().Play(
            animation::TweenSettings<float>{.get = [] { return 0.0f; },
                                            .set =
                                                [ring, &node, color](const float& t) {
                                                    // From the crystal's rim outward: the ring never crosses its heart.
                                                    const float scale = 0.85f + 0.35f * t;
                                                    node.SetLocalScale({scale, scale});
                                                    ring->SetColor({color.r, color.g, color.b, 0.5f * (1 - t)});
                                                },
                                            .to = 1,
                                            .from = 0.0f,
                                            .duration = 0.4f,
                                            .ease = animation::Ease::OutCubic,
                                            .lifetime = node.Lifetime()});
    }
}

void MorvantisPresenter::OnShardsEarned(const BigDouble& amount) {
    Play(settings_.damageSoundFX);
    // Added before the routine starts, since its first number shows this sum.
    accumulatedShardAmount_ = accumulatedShardAmount_ + amount;
    if (!gathering_) {
        gathering_ = true;
        StartRoutine(&MorvantisPresenter::ShowFloatingText, this).Forget();
    }
}

// The first amount shows at once, and what comes in during each wait shows as one number after it.
// Earning 5, then 3 and 4 within the wait, shows 5 and then 7. A wait in which nothing was earned
// ends the routine.
tasks::Task<> MorvantisPresenter::ShowFloatingText() {
    do {
        if (FloatingTextCollectionPresenter* texts = settings_.floatingTextPresenter.Get()) {
            texts->Add(settings_.floatingTextPrefix + accumulatedShardAmount_.ToString());
        }
        // The sum starts over whether or not a text was shown.
        accumulatedShardAmount_ = BigDouble::Zero();
        co_await tasks::Delay(settings_.minTimeBetweenFloatingText, tasks::DelayClock::Scaled);
    } while (accumulatedShardAmount_ > BigDouble::Zero());
    // Nothing is awaited between the loop's last check and this line, so the next amount earned
    // starts a new routine.
    gathering_ = false;
}

void MorvantisPresenter::OnLevelCompleted() {
    const std::shared_ptr<levels::ILevelController> levels = settings_.levels ? settings_.levels->Value() : nullptr;
    const std::shared_ptr<flying_icons::IFlyingIconsController> icons =
        settings_.flyingIcons ? settings_.flyingIcons->Value() : nullptr;
    const ui::Button* button = settings_.tapButton.Get();
    const ui::RectTransform* rect = button ? ui::RectOf(button->GetNode()) : nullptr;
    const std::optional<Rect> pixels = rect ? rect->PixelRect() : std::nullopt;
    // The icons leave from the middle of the tap button. Without levels, icons or a pixel
    // rectangle they are skipped, and the transition still plays.
    if (levels && icons && pixels)
        icons->Show(pixels->Center(), levels->CurrentLevelConfig().Value().completionRewards.Items());
    canUpdateScale_ = false;
    StartRoutine(&MorvantisPresenter::PlayMorvantisTransitionAnimation, this).Forget();
}

tasks::Task<> MorvantisPresenter::PlayMorvantisTransitionAnimation() {
    float duration = 0;
    if (particles::ParticleSystem* pullIn = settings_.pullInParticles.Get()) {
        pullIn->Play();
        duration = pullIn->GetSettings().duration;
    }
    // Waits for the pull-in to run its set duration; without that particle system the wait is zero
    // and the burst follows directly.
    co_await tasks::Delay(duration, tasks::DelayClock::Scaled);
    if (particles::ParticleSystem* explode = settings_.explodeParticles.Get()) {
        explode->Clear();
        explode->Emit(30);
    }
    if (particles::ParticleSystem* chips = settings_.tapChips.Get()) chips->Emit(30);
    Play(settings_.levelCompleteSoundFX);
    GrowIn();
    // The easing goes on from the scale held since the level was completed, towards whatever the
    // model has now.
    canUpdateScale_ = true;
}

void MorvantisPresenter::GrowIn() {
    scene::Node* crystal = settings_.crystal.Get();
    if (!crystal) return;
    // Both tweens that write the crystal's scale must end before the new one starts, or two would
    // set it in the same frame. OutBack then carries it a little past 1 before it settles.
    squash_.Complete();
    growIn_.Stop();
    growIn_ = GetEngine().Tweens().Play(
        animation::TweenSettings<Vec2>{.get = [crystal] { return crystal->LocalScale(); },
                                       .set = [crystal](const Vec2& scale) { crystal->SetLocalScale(scale); },
                                       .to = {1, 1},
                                       .from = Vec2{0.4f, 0.4f},
                                       .duration = 0.4f,
                                       .ease = animation::Ease::OutBack,
                                       .lifetime = EnabledLifetime()});
}

}  // namespace px::presentation::battle
