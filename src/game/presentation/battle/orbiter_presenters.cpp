/*
 * Draws the attackers around the target: each view moves its node to the position its controller
 * publishes, and two collections decide which controllers get a view. IsInOrbit picks the rule for
 * a drone's sprite: on the orbit progress alone decides, off it progress and then the distance
 * from the target. The drone collection works add by add and gives up its oldest drone at the cap,
 * while the extractor collection rebuilds its whole set and then points the camera.
 */
#include "game/presentation/battle/orbiter_presenters.h"

#include <ranges>

#include "core/rx/observable.h"
#include "engine/scene/node.h"
#include "game/domain/ids/world_positions.h"

namespace px::presentation::battle {

AttackerDronePresenter::AttackerDronePresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

bool AttackerDronePresenter::SpriteShown() const {
    const world::SpriteRenderer* sprite = settings_.sprite.Get();
    return sprite && sprite->GetNode().ActiveSelf();
}

void AttackerDronePresenter::ShowSprite(bool shown) {
    if (world::SpriteRenderer* sprite = settings_.sprite.Get()) sprite->GetNode().SetActive(shown);
}

void AttackerDronePresenter::OnModelChanged(const std::shared_ptr<drones::IAttackerDroneController>& drone) {
    if (world::SpriteRenderer* sprite = settings_.sprite.Get()) sprite->SetSprite(drone->Config().attackerSprite);
    const drones::IAttackerDroneController* watched = drone.get();
    ModelSubscriptions() +=
        drone->Position().Subscribe([this, watched](Vec2 position) { OnPositionChanged(*watched, position); });
    UpdateOrbitVisibility(*drone);
    ModelSubscriptions() +=
        drone->EllipseProgress().Subscribe([this, watched](float) { UpdateOrbitVisibility(*watched); });
    ModelSubscriptions() += drone->IsInOrbit().Subscribe([this, watched](bool) { UpdateOrbitVisibility(*watched); });
}

void AttackerDronePresenter::UpdateOrbitVisibility(const drones::IAttackerDroneController& drone) {
    // Off the orbit OnPositionChanged owns the sprite, so nothing is touched here and the two
    // rules do not overwrite each other.
    if (!drone.IsInOrbit().Value()) return;
    const float progress = drone.EllipseProgress().Value();
    ShowSprite(progress < settings_.progressDisabledRange.x || progress > settings_.progressDisabledRange.y);
}

void AttackerDronePresenter::OnPositionChanged(const drones::IAttackerDroneController& drone, Vec2 position) {
    GetNode().SetWorldPosition(position);
    if (drone.IsInOrbit().Value()) return;
    // From this progress on, a drone off the orbit is shown even within the target's reach; below
    // it the distance test decides.
    if (drone.EllipseProgress().Value() >= 0.45f) {
        ShowSprite(true);
        return;
    }
    float scale = 1;
    if (settings_.morvantisController) {
        if (const auto& morvantis = settings_.morvantisController->Value()) scale = morvantis->Scale().Value();
    }
    const Vec2 d = position - ids::WorldPositions::MorvantisPosition;
    // The hidden circle grows with the target, whose scale counts as 1 when there is none. At
    // scale 1.2 the reach is 6, so a drone 3 across and 4 up gives 25 against 36 and is hidden; at
    // scale 0.8 it is 25 against 16 and shown.
    const float reach = 5 * scale;
    ShowSprite(d.x * d.x + d.y * d.y > reach * reach);
}

AttackerDroneCollectionPresenter::AttackerDroneCollectionPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      maxPresentationCount_(settings.maxPresentationCount),
      attackers_(std::move(settings.attackers)) {}

void AttackerDroneCollectionPresenter::OnModelChanged(
    const std::shared_ptr<drones::IAttackerDroneCollectionController>& drones) {
    // Views and queue are emptied together, as activeDrones_ has to name the drones given a view.
    // The loop below then brings in the drones already there by the same path as later ones.
    attackers_.Clear();
    activeDrones_.clear();
    const auto& all = drones->AllAttackers();
    ModelSubscriptions() +=
        all.ObserveAdd().Subscribe([this](const rx::ListAdd<std::shared_ptr<drones::IAttackerDroneController>>& added) {
            OnAttackersAdded(added.value);
        });
    for (size_t i = 0; i < all.Count(); ++i) OnAttackersAdded(all.At(i));
}

void AttackerDroneCollectionPresenter::OnModelChangedToNull() {
    attackers_.Clear();
    activeDrones_.clear();
}

void AttackerDroneCollectionPresenter::OnAttackersAdded(
    const std::shared_ptr<drones::IAttackerDroneController>& drone) {
    // With a cap of 2 and A, B shown, adding C drops A from the front and leaves B, C. With a cap
    // of 0 or less the queue stays empty, so this is skipped and the next check returns.
    if (static_cast<int>(activeDrones_.size()) >= maxPresentationCount_ && !activeDrones_.empty()) {
        // Held by value, since pop_front destroys the queue's own pointer before the view is
        // removed.
        const std::shared_ptr<drones::IAttackerDroneController> oldest = activeDrones_.front();
        activeDrones_.pop_front();
        if (attackers_.Contains(oldest)) attackers_.Remove(oldest);
    }
    if (maxPresentationCount_ <= 0) return;
    activeDrones_.push_back(drone);
    attackers_.Add(drone);
}

void OrbitingAttackerPresenter::OnModelChanged(const std::shared_ptr<extractors::IExtractorController>& extractor) {
    // Kept so that Place can read the position without waiting for it to change.
    extractor_ = extractor;
    if (world::SpriteRenderer* sprite = sprite_.Get()) sprite->SetSprite(extractor->Config().attackerSprite);
    ModelSubscriptions() +=
        extractor->Position().Subscribe([this](Vec2 position) { GetNode().SetWorldPosition(position); });
}

void OrbitingAttackerPresenter::Place() {
    if (extractor_) GetNode().SetWorldPosition(extractor_->Position().Value());
}

OrbitingAttackersCollectionPresenter::OrbitingAttackersCollectionPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      maxPresentationCount_(settings.maxPresentationCount),
      followCamera_(std::move(settings.followCamera)),
      attackers_(std::move(settings.attackers)) {}

void OrbitingAttackersCollectionPresenter::OnModelChanged(
    const std::shared_ptr<extractors::IExtractorCollectionController>& extractors) {
    const extractors::IExtractorCollectionController* watched = extractors.get();
    ModelSubscriptions() +=
        extractors->AllAttackers().ObserveCountChanged(true).Subscribe([this, watched](size_t) { Refill(*watched); });
}

void OrbitingAttackersCollectionPresenter::OnModelChangedToNull() {
    attackers_.Clear();
    if (world::VirtualCamera* camera = followCamera_.Get()) camera->SetFollow({});
}

void OrbitingAttackersCollectionPresenter::Refill(const extractors::IExtractorCollectionController& extractors) {
    attackers_.Clear();
    const auto& all = extractors.AllAttackers();
    // A negative cap is raised to 0 before the cast, which would otherwise turn it into a huge
    // count: with 150 extractors a cap of 100 shows 100 and a cap of -1 shows none.
    const size_t shown = std::min(all.Count(), static_cast<size_t>(std::max(maxPresentationCount_, 0)));
    std::vector<std::shared_ptr<extractors::IExtractorController>> first;
    first.reserve(shown);
    for (size_t i = 0; i < shown; ++i) first.push_back(all.At(i));
    attackers_.Fill(first, false);
    scene::Ref<scene::Node> follow;
    for (OrbitingAttackerPresenter& view : attackers_.FilledActiveComponents()) {
        view.Place();
        // Only the first view is taken; with no views the reference stays empty and the camera is
        // given nothing to follow.
        if (!follow) follow = view.GetNode();
    }
    if (world::VirtualCamera* camera = followCamera_.Get()) camera->SetFollow(follow);
}

}  // namespace px::presentation::battle
