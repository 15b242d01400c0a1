/*
 * Draws a straight flight from the closest shown drone to the position of each weakspot the model
 * adds. The shot nodes pass between two lists: Fire takes one from free_ and records it in
 * flights_, and Update moves it and gives it back on arrival. ParkAll rebuilds both lists whenever
 * the model changes or goes away.
 */
#include "game/presentation/battle/drone_shot_presenter.h"

#include <cmath>

#include "engine/app/frame_time.h"
#include "engine/scene/node.h"

namespace px::presentation::battle {

// The base is initialised before settings_, so it takes the model out first; don't read
// settings_.model afterwards.
DroneShotPresenter::DroneShotPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void DroneShotPresenter::ParkAll() {
    flights_.clear();
    free_.clear();
    for (const scene::Ref<scene::Node>& shot : settings_.shots) {
        if (!shot) continue;
        shot->SetActive(false);
        free_.push_back(shot);
    }
}

void DroneShotPresenter::OnModelChanged(const std::shared_ptr<anomalies::IWeakspotController>& weakspots) {
    ParkAll();
    ModelSubscriptions() += weakspots->ActiveWeakspots().ObserveAdd().Subscribe(
        [this](const rx::ListAdd<anomalies::Weakspot>& added) { Fire(added.value.position); });
}

void DroneShotPresenter::Fire(Vec2 target) {
    const AttackerDroneCollectionPresenter* drones = settings_.drones.Get();
    if (!drones || free_.empty()) return;
    const drones::IAttackerDroneController* nearest = nullptr;
    float best = 0;
    for (const auto& drone : drones->ShownDrones()) {
        const Vec2 d = drone->Position().Value() - target;
        const float distance = d.x * d.x + d.y * d.y;
        // Squared distances order the drones just as well; the root is taken once, for the
        // duration. On a tie the earlier drone stays.
        if (!nearest || distance < best) {
            nearest = drone.get();
            best = distance;
        }
    }
    if (!nearest) return;
    const float configured = nearest->Config().attackTravelSpeed;
    const float speed = configured > 0 ? configured : settings_.fallbackTravelSpeed;
    scene::Ref<scene::Node> shot = free_.back();
    free_.pop_back();
    if (!shot) return;
    const Vec2 from = nearest->Position().Value();
    const Vec2 way = target - from;
    shot->SetWorldPosition(from);
    shot->SetLocalRotation(std::atan2(way.y, way.x));
    shot->SetActive(true);
    // A target 3 right and 4 up gives best = 25, so at speed 8 the flight lasts 5 / 8 = 0.625 s.
    flights_.push_back({.shot = shot, .from = from, .to = target, .duration = std::sqrt(best) / speed});
    Play(settings_.sound);
}

void DroneShotPresenter::Update() {
    const float dt = Time().delta;
    for (size_t i = 0; i < flights_.size();) {
        Flight& flight = flights_[i];
        flight.age += dt;
        scene::Node* shot = flight.shot.Get();
        // A drone already on the target gives a zero duration, which counts as arrived instead of
        // dividing by zero.
        const float t = flight.duration > 0 ? std::min(flight.age / flight.duration, 1.0f) : 1.0f;
        if (shot) shot->SetWorldPosition(flight.from + (flight.to - flight.from) * t);
        if (t < 1) {
            ++i;
            continue;
        }
        if (shot) {
            shot->SetActive(false);
            free_.push_back(flight.shot);
        }
        // The next flight slides into index i, so i must not advance here.
        flights_.erase(flights_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace px::presentation::battle
