/*
 * Puts markers from a fixed pool over the active anomalies and passes taps on to the controller. A
 * tap only asks the controller to trigger; the marker is freed when the anomaly leaves the active
 * list and the collection parks it. A marker in use sits in the map under its anomaly's id and a
 * free one in the pool, and ParkAll rebuilds both from the settings when the controller changes or
 * goes.
 */
#include "game/presentation/battle/weakspot_presenters.h"

#include <cmath>
#include <numbers>

#include "core/log/log.h"
#include "engine/app/frame_time.h"
#include "engine/scene/node.h"

namespace px::presentation::battle {

void WeakspotPresenter::Show(const anomalies::Weakspot& weakspot) {
    weakspot_ = weakspot;
    // The old subscription goes first, so a marker shown again does not answer one tap twice, and
    // a missing button leaves no stale one behind.
    click_.Dispose();
    if (ui::Button* button = settings_.button.Get()) click_ = button->OnClick().Subscribe([this] { OnClick(); });
    if (WorldAnchor* anchor = settings_.anchor.Get()) anchor->SetWorldPoint(weakspot.position);
}

void WeakspotPresenter::Park() {
    weakspot_.reset();
    click_.Dispose();
    if (WorldAnchor* anchor = settings_.anchor.Get()) anchor->SetWorldPoint(PooledPosition);
}

void WeakspotPresenter::OnClick() {
    if (!weakspot_ || !settings_.weakspotController) return;
    // This copy of the pointer keeps the controller alive through the trigger.
    const std::shared_ptr<anomalies::IWeakspotController> controller = settings_.weakspotController->Value();
    // The trigger removes the anomaly, which parks this marker and drops this very subscription: copy first.
    const uint64_t id = weakspot_->id;
    if (controller) controller->TriggerWeakspot(id);
}

void WeakspotPresenter::Update() {
    scene::Node* pulse = settings_.pulse.Get();
    if (!pulse || !weakspot_) return;
    // Swings between 0.9 and 1.1 once a second: at 0.25 s the sine is 1 and the scale 1.1, at 0.75
    // s it is 0.9.
    const float scale = 1 + 0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * Time().time));
    pulse->SetLocalScale({scale, scale});
}

WeakspotsCollectionPresenter::WeakspotsCollectionPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void WeakspotsCollectionPresenter::ParkAll() {
    active_.clear();
    pool_.clear();
    for (const scene::Ref<WeakspotPresenter>& marker : settings_.weakspotPresenters) {
        if (!marker) continue;
        marker->Park();
        pool_.push_back(marker);
    }
}

void WeakspotsCollectionPresenter::OnModelChanged(const std::shared_ptr<anomalies::IWeakspotController>& weakspots) {
    hasWarnedNoPresenters_ = false;
    // Must come before the loop below, which takes its markers from the pool this refills.
    ParkAll();
    const rx::ReactiveList<anomalies::Weakspot>& active = weakspots->ActiveWeakspots();
    ModelSubscriptions() += active.ObserveAdd().Subscribe(
        [this](const rx::ListAdd<anomalies::Weakspot>& added) { OnWeakspotAdded(added.value); });
    ModelSubscriptions() += active.ObserveRemove().Subscribe(
        [this](const rx::ListRemove<anomalies::Weakspot>& removed) { OnWeakspotRemoved(removed.value); });
    ModelSubscriptions() += weakspots->OnWeakspotTriggered().Subscribe(
        [this](const anomalies::WeakspotTriggeredPresentationData& data) { OnWeakspotTriggered(data); });
    for (size_t i = 0; i < active.Count(); ++i) OnWeakspotAdded(active.At(i));
}

void WeakspotsCollectionPresenter::OnModelChangedToNull() {
    ParkAll();
}

void WeakspotsCollectionPresenter::OnWeakspotTriggered(const anomalies::WeakspotTriggeredPresentationData& data) {
    Play(settings_.triggeredSound);
    if (FloatingTextCollectionPresenter* texts = settings_.floatingTextPresenter.Get())
        texts->AddAtWorld(settings_.floatingTextPrefix + data.shardAmountEarned.ToString(), data.position);
}

void WeakspotsCollectionPresenter::Mark(WeakspotPresenter& marker, const anomalies::Weakspot& weakspot) {
    marker.Show(weakspot);
    // The map keeps one marker for each id, so active anomalies must not share an id.
    active_[weakspot.id] = marker;
}

void WeakspotsCollectionPresenter::OnWeakspotAdded(const anomalies::Weakspot& weakspot) {
    WeakspotPresenter* marker = nullptr;
    // Markers are taken from the back, and references that have gone empty are dropped until a
    // live one turns up.
    while (!pool_.empty() && !marker) {
        marker = pool_.back().Get();
        pool_.pop_back();
    }
    if (!marker) {
        if (!hasWarnedNoPresenters_) {
            log::Warning("No more weakspot presenters available in the pool.");
            hasWarnedNoPresenters_ = true;
        }
        return;
    }
    Mark(*marker, weakspot);
}

void WeakspotsCollectionPresenter::OnWeakspotRemoved(const anomalies::Weakspot& weakspot) {
    const auto found = active_.find(weakspot.id);
    // An anomaly that found no marker when it was added has no entry here.
    if (found == active_.end()) return;
    // Copied before erase destroys the map's own reference.
    scene::Ref<WeakspotPresenter> marker = found->second;
    active_.erase(found);
    if (!marker) return;
    marker->Park();
    pool_.push_back(marker);
}

}  // namespace px::presentation::battle
