/*
 * Shows what attacks do on hitting: explosions from a pool, and a word where a pebble splits. The
 * explosion presenter listens to the hits, places a pooled node, activates it and starts a routine
 * that later hides it and returns it to the pool. HitEffect plays on activation, so switching its
 * node on is enough to run it. The split presenter keeps no pool of its own and borrows the
 * floating texts.
 */
#include "game/presentation/battle/hit_presenters.h"

#include "core/log/log.h"
#include "core/tasks/scheduler.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"

namespace px::presentation::battle {

void HitEffect::OnEnabled() {
    for (const scene::Ref<particles::ParticleSystem>& system : settings_.particles) {
        if (!system) continue;
        // Particles left from an earlier showing would otherwise mix with the new burst.
        system->Clear();
        system->Emit(settings_.burst);
    }
    world::SpriteRenderer* flash = settings_.flash.Get();
    if (!flash) return;
    scene::Node& node = flash->GetNode();
    // Just red, green and blue are kept from here: the alpha starts at flashAlpha each time, so
    // the zero left by the last fade does no harm.
    const Color color = flash->GetColor();
    const std::weak_ptr<const void> alive = EnabledLifetime();
    animation::Sequence sequence({.lifetime = alive});
    sequence.Join(animation::TweenSettings<Vec2>{.get = [&node] { return node.LocalScale(); },
                                                 .set = [&node](const Vec2& scale) { node.SetLocalScale(scale); },
                                                 .to = {settings_.flashTo, settings_.flashTo},
                                                 .from = Vec2{settings_.flashFrom, settings_.flashFrom},
                                                 .duration = settings_.flashDuration,
                                                 .ease = animation::Ease::OutCubic,
                                                 .lifetime = alive});
    sequence.Join(animation::TweenSettings<float>{
        .get = [flash] { return flash->GetColor().a; },
        .set = [flash, color](const float& a) { flash->SetColor({color.r, color.g, color.b, a}); },
        .to = 0,
        .from = settings_.flashAlpha,
        .duration = settings_.flashDuration,
        .ease = animation::Ease::InQuad,
        .lifetime = alive});
    flash_.Stop();
    flash_ = GetEngine().Tweens().Play(std::move(sequence));
}

ExplosionAttackHitPresenter::ExplosionAttackHitPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void ExplosionAttackHitPresenter::OnModelChanged(const std::shared_ptr<attacks::IAttacksController>& attacks) {
    // Must come before the pool is rebuilt: a Release still waiting would later push its node a
    // second time, and two explosions would share it.
    StopRoutines();
    pool_.clear();
    for (const scene::Ref<scene::Node>& effect : settings_.explosionPresenters) {
        if (!effect) continue;
        pool_.push_back(effect);
        effect->SetActive(false);
    }
    ModelSubscriptions() += attacks->OnHit().Subscribe([this](attacks::AttackBatch batch) { OnHit(batch); });
}

void ExplosionAttackHitPresenter::OnHit(attacks::AttackBatch batch) {
    bool shown = false;
    for (const attacks::Attack* attack : batch) {
        if (attack->type != attacks::AttackType::Explosion) continue;
        scene::Ref<scene::Node> effect;
        // Nodes destroyed since they were pooled are skipped, so the warning comes when no living
        // one is left.
        while (!pool_.empty() && !effect) {
            effect = pool_.back();
            pool_.pop_back();
        }
        if (!effect) {
            log::Warning("No explosion presenters available in pool! Consider increasing the pool size.");
            break;
        }
        // The node is placed before it is activated, because activation is what sets off a
        // HitEffect.
        effect->SetWorldPosition(attack->targetPosition);
        effect->SetActive(true);
        StartRoutine(&ExplosionAttackHitPresenter::Release, this, effect).Forget();
        shown = true;
    }
    // One sound for the whole batch, however many explosions it shows.
    if (shown) Play(settings_.sound);
}

// Each explosion waits in a routine of its own, so the pool must cover the hit rate times the
// duration: 50 explosions a second at 1 s each keep 50 nodes out. The wait is on the scaled clock.
tasks::Task<> ExplosionAttackHitPresenter::Release(scene::Ref<scene::Node> effect) {
    co_await tasks::Delay(settings_.explosionDurationSeconds, tasks::DelayClock::Scaled);
    if (!effect) co_return;
    effect->SetActive(false);
    pool_.push_back(effect);
}

void PebbleAttackSplitPresenter::OnModelChanged(
    const std::shared_ptr<attack_types::IPebbleAttackTypeController>& pebbles) {
    ModelSubscriptions() += pebbles->OnPebbleSplit().Subscribe([this](Vec2 position) {
        // The result of AddAtWorld is ignored: a split that finds no free text or no camera goes
        // unmarked.
        if (FloatingTextCollectionPresenter* texts = settings_.floatingTextCollectionPresenter.Get())
            texts->AddAtWorld(SplitText, position);
    });
}

}  // namespace px::presentation::battle
