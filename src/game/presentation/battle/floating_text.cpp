/*
 * Shows short texts with a fixed set of labels that rise and fade. The collection takes a free
 * label, places it and calls Present, which starts a routine that plays both animations as one
 * sequence. When the sequence ends or the label is disabled, the label calls the callback it was
 * given, and the collection parks it and puts it back in the pool.
 */
#include "game/presentation/battle/floating_text.h"

#include <optional>
#include <utility>

#include "core/random/random.h"
#include "core/runtime.h"
#include "core/tasks/scheduler.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tween_awaiting.h"
#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace px::presentation::battle {

// Presenting again while flying replaces the old callback without calling it. The old token is
// cancelled and a fresh source made, so the earlier routine, still waiting on its sequence, leaves
// without returning the label that the new one now uses.
void FloatingTextPresenter::Present(std::string_view text, ReturnToPool returnToPool) {
    returnToPool_ = std::move(returnToPool);
    if (ui_kit::TextView* view = settings_.text.Get()) view->Set(text, 0);
    if (ui::CanvasGroup* group = settings_.graphic.Get()) group->SetAlpha(1);
    running_.Cancel();
    running_ = {};
    StartRoutine(&FloatingTextPresenter::Animate, this, running_.Token()).Forget();
}

tasks::Task<> FloatingTextPresenter::Animate(tasks::CancellationToken token) {
    sequence_.Stop();
    scene::Node& node = GetNode();
    ui::RectTransform* rect = ui::RectOf(node);
    ui::CanvasGroup* group = settings_.graphic.Get();
    const std::weak_ptr<const void> alive = EnabledLifetime();
    animation::Sequence sequence({.lifetime = alive});
    if (rect) {
        // The anchored position stays put while the pivot drops below the label. With the default
        // 0.5 to -1.3 the label climbs 1.8 times its own height.
        sequence.Join(
            animation::TweenSettings<float>{.get = [rect] { return rect->Pivot().y; },
                                            .set = [rect](const float& y) { rect->SetPivot({rect->Pivot().x, y}); },
                                            .to = settings_.rise.to,
                                            .from = settings_.rise.from,
                                            .duration = settings_.rise.duration,
                                            .ease = settings_.rise.ease,
                                            .lifetime = alive});
    }
    if (group) {
        // By default the fade waits 0.35 s and runs 0.45 s, ending at 0.8 s together with the
        // rise. With other settings the longer of the two decides when the label is free.
        sequence.Join(animation::TweenSettings<float>{.get = [group] { return group->Alpha(); },
                                                      .set = [group](const float& alpha) { group->SetAlpha(alpha); },
                                                      .to = 0,
                                                      .from = 1.0f,
                                                      .duration = settings_.fade.duration,
                                                      .ease = settings_.fade.ease,
                                                      .delay = settings_.fade.delay,
                                                      .lifetime = alive});
    }
    sequence_ = GetEngine().Tweens().Play(std::move(sequence));
    co_await animation::WhenEnded(sequence_);
    // A cancelled run must not return the label: either a newer Present owns it, or OnDisabled
    // returns it itself.
    if (token.IsCancelled()) co_return;
    Return();
}

void FloatingTextPresenter::Return() {
    if (ReturnToPool callback = std::exchange(returnToPool_, {})) callback(*this);
}

void FloatingTextPresenter::OnDisabled() {
    running_.Cancel();
    sequence_.Stop();
    // Parking may deactivate the node from within Return; the callback is already empty by then,
    // so coming here again does nothing.
    Return();
}

void FloatingTextCollectionPresenter::OnEnabled() {
    pool_.clear();
    for (const scene::Ref<FloatingTextPresenter>& text : settings_.floatingNumbers) {
        if (!text) continue;
        Park(*text);
        pool_.push_back(text);
    }
}

// With moveWhenDisabled the node stays active and just waits out of view; otherwise it is switched
// off, and Add must switch it on again.
void FloatingTextCollectionPresenter::Park(FloatingTextPresenter& text) const {
    if (settings_.moveWhenDisabled) {
        if (ui::RectTransform* rect = ui::RectOf(text.GetNode())) rect->SetAnchoredPosition(MoveToPosition);
    } else {
        text.GetNode().SetActive(false);
    }
}

// Takes the label returned last. Labels destroyed meanwhile are dropped from the pool on the way,
// so null means that no living one is free.
FloatingTextPresenter* FloatingTextCollectionPresenter::PopFree() {
    while (!pool_.empty()) {
        FloatingTextPresenter* free = pool_.back().Get();
        pool_.pop_back();
        if (free) return free;
    }
    return nullptr;
}

bool FloatingTextCollectionPresenter::Add(std::string_view text, Vec2 localPosition) {
    FloatingTextPresenter* free = PopFree();
    if (!free) return false;
    // This must come before Present, which starts a routine and ties its tweens to the enabled
    // lifetime.
    if (!settings_.moveWhenDisabled) free->GetNode().SetActive(true);
    if (settings_.useRandomPosition) {
        Random& random = CurrentRandom();
        // The offset goes both ways: a range of 170 moves the text by anything from -170 to 170,
        // and a range of 0 leaves that axis alone.
        localPosition.x += random.Range(-settings_.randomPositionRangeX, settings_.randomPositionRangeX);
        localPosition.y += random.Range(-settings_.randomPositionRangeY, settings_.randomPositionRangeY);
    }
    if (ui::RectTransform* rect = ui::RectOf(free->GetNode())) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(localPosition);
    }
    free->Present(text, [this](FloatingTextPresenter& done) { ReturnToPool(done); });
    return true;
}

// Goes from world to screen pixels to this node's own space. Every check comes before Add, so a
// failed conversion takes no label from the pool.
bool FloatingTextCollectionPresenter::AddAtWorld(std::string_view text, Vec2 worldPosition) {
    const world::Camera2D* camera = settings_.camera ? settings_.camera->Value().Get() : nullptr;
    const ui::RectTransform* rect = ui::RectOf(GetNode());
    if (!camera || !rect) return false;
    const std::optional<Vec2> local = rect->PixelToLocal(camera->WorldToScreen(worldPosition));
    if (!local) return false;
    return Add(text, *local);
}

void FloatingTextCollectionPresenter::ReturnToPool(FloatingTextPresenter& text) {
    Park(text);
    pool_.emplace_back(text);
}

}  // namespace px::presentation::battle
