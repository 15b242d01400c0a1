/*
 * Launches icons that fly to this component's node and publishes the amount still on the way. Show
 * picks an emitter, records a burst and starts Emit, which spreads the launches over frames; each
 * icon's callback leads to OnIconEnded, which drops the burst once its whole count has ended.
 * Changes to bursts_ are followed by a new total.
 */
#include "common/flying_icons/flying_icons_presenter.h"

#include <algorithm>
#include <cmath>

#include "core/tasks/scheduler.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace px::flying_icons {

// The longer side is baseSize: with 64, an aspect of 2 gives 64 by 32 and 0.5 gives 32 by 64. The
// negated test also catches NaN, which gives a square.
Vec2 IconSizeFor(float aspect, float baseSize) {
    if (!(aspect > 0) || !std::isfinite(aspect)) return {baseSize, baseSize};
    return aspect >= 1 ? Vec2(baseSize, baseSize / aspect) : Vec2(baseSize * aspect, baseSize);
}

FlyingIconsPresenter::FlyingIconsPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      baseScale_(std::max(settings_.icons.iconSize.x, settings_.icons.iconSize.y)) {
    // Show divides by this limit and clamps to it, so it must not be zero or negative.
    settings_.maxParticleCountPerBurst = std::max(settings_.maxParticleCountPerBurst, 1);
}

void FlyingIconsPresenter::OnModelChanged(const std::shared_ptr<IFlyingIconsController>& controller) {
    if (!settings_.key.empty()) {
        // The old controller holds a plain pointer to this presenter, so changing models has to
        // take it out there.
        if (lastModel_) lastModel_->RemoveConsumer(settings_.key, *this);
        controller->AddConsumer(settings_.key, *this);
    }
    lastModel_ = controller;
}

void FlyingIconsPresenter::OnModelChangedToNull() {
    // Routines stop first, since a running Emit would go on launching and holds its burst itself.
    // Once the bursts are gone, late arrivals find an expired pointer and leave the total at 0.
    StopRoutines();
    bursts_.clear();
    totalOutstandingAmount_.Set(0.0f);
    if (!settings_.key.empty() && lastModel_) lastModel_->RemoveConsumer(settings_.key, *this);
    lastModel_ = nullptr;
}

void FlyingIconsPresenter::Show(Vec2 source, int32_t amount, const FlyingIcon& icon) {
    const FlyingIcon& shown = icon.sprite.empty() ? settings_.defaultIcon : icon;
    particles::HomingIcons& emitter = EmitterFor(shown);
    const int32_t max = settings_.maxParticleCountPerBurst;
    // With a limit of 100, an amount of 250 gives 100 icons worth 2.5 each, and 40 gives 40 worth
    // 1 each.
    amountPerParticle_ = amount > max ? static_cast<float>(amount) / static_cast<float>(max) : 1.0f;
    const Vec2 from = settings_.projectSource ? settings_.projectSource(source) : source;
    const int32_t count = std::clamp(amount, 0, max);
    const auto frames = static_cast<int32_t>(std::floor(settings_.emissionSeconds * settings_.targetFrameRate));

    if (count > 0) {
        bursts_.push_back(std::make_shared<Burst>(Burst{.amount = static_cast<double>(amount), .count = count}));
        UpdateOutstanding();
    }
    StartRoutine(&FlyingIconsPresenter::Emit, this, scene::Ref<particles::HomingIcons>(emitter), from, frames, count,
                 count > 0 ? bursts_.back() : nullptr)
        .Forget();
}

tasks::Task<> FlyingIconsPresenter::Emit(scene::Ref<particles::HomingIcons> emitter, Vec2 from, int32_t frames,
                                         int32_t count, std::shared_ptr<Burst> burst) {
    if (count == 0) co_return;
    // Zero frames must leave here, being the divisor below.
    if (count == 1 || frames <= 0) {
        Launch(*emitter, from, count, burst);
        co_return;
    }
    // 100 icons over 30 frames go out 3 at a time, 90 in all, and the final launch sends the other
    // 10.
    const int32_t perFrame = count / frames;
    for (int32_t frame = 0; frame < frames; ++frame) {
        // Checked again after each wait, as the emitter may have gone meanwhile.
        if (!emitter) co_return;
        Launch(*emitter, from, perFrame, burst);
        co_await tasks::NextFrame();
    }
    if (emitter) Launch(*emitter, from, count - frames * perFrame, burst);
}

void FlyingIconsPresenter::Launch(particles::HomingIcons& emitter, Vec2 from, int32_t count,
                                  const std::shared_ptr<Burst>& burst) {
    if (count <= 0) return;
    const particles::HomingTarget target{.node = GetNode()};
    emitter.Launch(from, count, target, [this, weak = std::weak_ptr<Burst>(burst)](const particles::IconArrival&) {
        if (auto ended = weak.lock()) OnIconEnded(ended);
    });
}

void FlyingIconsPresenter::OnIconEnded(const std::shared_ptr<Burst>& burst) {
    ++burst->ended;
    // The caller's own shared_ptr keeps the burst alive while its entry is erased.
    if (burst->ended >= burst->count) std::erase(bursts_, burst);
    UpdateOutstanding();
}

void FlyingIconsPresenter::UpdateOutstanding() {
    // Summed afresh from the bursts on the way, so that no rounding is left over once they have all arrived.
    double outstanding = 0;
    for (const auto& burst : bursts_) outstanding += burst->Outstanding();
    totalOutstandingAmount_.Set(static_cast<float>(outstanding));
}

particles::HomingIcons& FlyingIconsPresenter::EmitterFor(const FlyingIcon& icon) {
    // Bursts with the same sprite and aspect share one emitter. A new pair starts as an empty
    // reference, which is filled below.
    scene::Ref<particles::HomingIcons>& emitter = emitters_[{icon.sprite, icon.aspect}];
    if (!emitter) {
        particles::HomingIcons::Settings iconSettings = settings_.icons;
        iconSettings.sprite = icon.sprite;
        iconSettings.iconSize = IconSizeFor(icon.aspect, baseScale_);
        emitter = GetNode().AddChild("Icons " + icon.sprite).Add<particles::HomingIcons>(std::move(iconSettings));
        // On a UI canvas the canvas draws the icons. Left in the world pass, their first frame would be drawn
        // through the world camera too: far off the screen, and rasterised at a size that takes an atlas page.
        if (ui::RectOf(GetNode())) emitter->SetInWorldPass(false);
    }
    return *emitter;
}

std::vector<particles::HomingIcons*> FlyingIconsPresenter::Emitters() const {
    std::vector<particles::HomingIcons*> emitters;
    for (const auto& [icon, emitter] : emitters_) {
        if (emitter) emitters.push_back(emitter.Get());
    }
    return emitters;
}

}  // namespace px::flying_icons
