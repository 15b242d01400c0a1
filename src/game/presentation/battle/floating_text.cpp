#include "game/presentation/battle/floating_text.h"

#include <algorithm>
#include <cmath>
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
        sequence.Join(animation::TweenSettings<float>{.get = [group] { return group->Alpha(); },
                                                      .set = [group](const float& alpha) { group->SetAlpha(alpha); },
                                                      .to = 0,
                                                      .from = 1.0f,
                                                      .duration = settings_.fade.duration,
                                                      .ease = settings_.fade.ease,
                                                      .delay = settings_.fade.delay,
                                                      .lifetime = alive});
    }
    sequence.Join(animation::TweenSettings<Vec2>{.get = [&node] { return node.LocalScale(); },
                                                 .set = [&node](const Vec2& scale) { node.SetLocalScale(scale); },
                                                 .to = {1, 1},
                                                 .from = Vec2{settings_.popFrom, settings_.popFrom},
                                                 .duration = settings_.popDuration,
                                                 .ease = animation::Ease::OutBack,
                                                 .lifetime = alive});
    sequence_ = GetEngine().Tweens().Play(std::move(sequence));
    co_await animation::WhenEnded(sequence_);
    if (token.IsCancelled()) co_return;
    Return();
}

void FloatingTextPresenter::Return() {
    if (ReturnToPool callback = std::exchange(returnToPool_, {})) callback(*this);
}

void FloatingTextPresenter::Stop() {
    running_.Cancel();
    sequence_.Stop();
    Return();
}

void FloatingTextPresenter::OnDisabled() {
    Stop();
}

float FloatingTextPresenter::FlightSeconds() const {
    return std::max({settings_.rise.duration, settings_.fade.delay + settings_.fade.duration, settings_.popDuration});
}

float FloatingTextPresenter::RiseAt(float seconds) const {
    const ui::RectTransform* rect = ui::RectOf(GetNode());
    if (!rect) return 0;
    const RiseSettings& rise = settings_.rise;
    const float t = rise.duration > 0 ? std::clamp(seconds / rise.duration, 0.0f, 1.0f) : 1.0f;
    const float pivot = rise.from + (rise.to - rise.from) * animation::Evaluate(rise.ease, t);
    // The pivot is where the place lies in the label: the label's centre stands that far from it.
    return (rise.from - pivot) * rect->Size().y;
}

void FloatingTextCollectionPresenter::OnEnabled() {
    pool_.clear();
    flights_.clear();
    for (const scene::Ref<FloatingTextPresenter>& text : settings_.floatingNumbers) {
        if (!text) continue;
        Park(*text);
        pool_.push_back(text);
    }
}

void FloatingTextCollectionPresenter::Park(FloatingTextPresenter& text) const {
    if (settings_.moveWhenDisabled) {
        if (ui::RectTransform* rect = ui::RectOf(text.GetNode())) rect->SetAnchoredPosition(MoveToPosition);
    } else {
        text.GetNode().SetActive(false);
    }
}

FloatingTextPresenter* FloatingTextCollectionPresenter::PopFree() {
    while (!pool_.empty()) {
        FloatingTextPresenter* free = pool_.back().Get();
        pool_.pop_back();
        if (free) return free;
    }
    return nullptr;
}

std::vector<const FloatingTextCollectionPresenter::Flight*> FloatingTextCollectionPresenter::InTheWay(
    Vec2 place, const FloatingTextPresenter& text) const {
    // Sampled at 30 a second: the texts move less than a tenth of their height between two samples.
    constexpr float Step = 1.0f / 30;
    const double now = Time().time;
    const float life = text.FlightSeconds();
    const Vec2 room = settings_.footprint;
    std::vector<const Flight*> found;
    for (const Flight& flight : flights_) {
        const FloatingTextPresenter* other = flight.text.Get();
        if (!other || std::abs(flight.place.x - place.x) >= room.x) continue;
        const auto age = static_cast<float>(now - flight.start);
        const float together = std::min(life, other->FlightSeconds() - age);
        for (float t = 0; t <= together; t += Step) {
            const float gap = place.y + text.RiseAt(t) - (flight.place.y + other->RiseAt(age + t));
            if (std::abs(gap) < room.y) {
                found.push_back(&flight);
                break;
            }
        }
    }
    return found;
}

float FloatingTextCollectionPresenter::OutwardSide(Vec2 asked) {
    if (std::abs(asked.x) < 1) return 0;
    return asked.x > 0 ? 1.0f : -1.0f;
}

std::optional<Vec2> FloatingTextCollectionPresenter::FindPlace(Vec2 asked, Vec2 wanted,
                                                               const FloatingTextPresenter& text,
                                                               FloatingTextWeight weight) {
    const float spread = settings_.useRandomPosition ? settings_.randomPositionRangeX : 0;
    const float side = OutwardSide(asked);
    std::vector<Vec2> places;
    for (const float row : {0.0f, settings_.footprint.y * 1.25f}) {
        if (side == 0) {
            places.push_back({asked.x - spread, wanted.y + row});
            places.push_back({asked.x + spread, wanted.y + row});
        } else {
            places.push_back({asked.x, wanted.y + row});
            places.push_back({asked.x + side * spread, wanted.y + row});
        }
        places.push_back({wanted.x, wanted.y + row});
    }
    for (const Vec2 place : places)
        if (InTheWay(place, text).empty()) return place;
    if (weight != FloatingTextWeight::Telling) return std::nullopt;
    for (const Vec2 place : places) {
        const std::vector<const Flight*> blocking = InTheWay(place, text);
        if (std::ranges::any_of(blocking, [](const Flight* f) { return f->weight == FloatingTextWeight::Telling; }))
            continue;
        std::vector<scene::Ref<FloatingTextPresenter>> ending;
        for (const Flight* flight : blocking) ending.push_back(flight->text);
        for (const scene::Ref<FloatingTextPresenter>& minor : ending)
            if (minor) minor->Stop();
        return place;
    }
    return std::nullopt;
}

bool FloatingTextCollectionPresenter::Add(std::string_view text, Vec2 localPosition, FloatingTextWeight weight) {
    const Vec2 asked = localPosition;
    if (settings_.useRandomPosition) {
        Random& random = CurrentRandom();
        const float offset = random.Range(-settings_.randomPositionRangeX, settings_.randomPositionRangeX);
        const float side = OutwardSide(asked);
        localPosition.x += side == 0 ? offset : side * std::abs(offset);
        localPosition.y += random.Range(-settings_.randomPositionRangeY, settings_.randomPositionRangeY);
    }
    if (settings_.keepApart) {
        if (pool_.empty() && weight == FloatingTextWeight::Telling) {
            const auto oldest = std::ranges::find(flights_, FloatingTextWeight::Minor, &Flight::weight);
            if (oldest != flights_.end())
                if (FloatingTextPresenter* minor = oldest->text.Get()) minor->Stop();
        }
        const FloatingTextPresenter* sample = nullptr;
        for (const scene::Ref<FloatingTextPresenter>& free : pool_)
            if ((sample = free.Get())) break;
        if (!sample) return false;
        const std::optional<Vec2> place = FindPlace(asked, localPosition, *sample, weight);
        if (!place) return false;
        localPosition = *place;
    }
    FloatingTextPresenter* free = PopFree();
    if (!free) return false;
    if (!settings_.moveWhenDisabled) free->GetNode().SetActive(true);
    if (ui::RectTransform* rect = ui::RectOf(free->GetNode())) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(localPosition);
    }
    if (settings_.keepApart) flights_.push_back({scene::Ref(*free), localPosition, Time().time, weight});
    free->Present(text, [this](FloatingTextPresenter& done) { ReturnToPool(done); });
    return true;
}

bool FloatingTextCollectionPresenter::AddAtWorld(std::string_view text, Vec2 worldPosition, FloatingTextWeight weight) {
    const world::Camera2D* camera = settings_.camera ? settings_.camera->Value().Get() : nullptr;
    const ui::RectTransform* rect = ui::RectOf(GetNode());
    if (!camera || !rect) return false;
    const std::optional<Vec2> local = rect->PixelToLocal(camera->WorldToScreen(worldPosition));
    if (!local) return false;
    return Add(text, *local, weight);
}

void FloatingTextCollectionPresenter::ReturnToPool(FloatingTextPresenter& text) {
    std::erase_if(flights_, [&text](const Flight& flight) { return flight.text.Get() == &text; });
    Park(text);
    pool_.emplace_back(text);
}

}  // namespace px::presentation::battle
