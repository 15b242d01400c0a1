/*
 * Unlocks tower floors in list order, with unlockedFloorCount_ serving both as the tally and as
 * the key of the next floor to show. Creation hides the floors and SetActive puts the key back to
 * 0, after which OnFloorUnlocked starts again at the first floor.
 */
#include "game/presentation/ships/building_tower_presenter.h"

#include <stdexcept>

namespace px::presentation::ships {

void BuildingTowerPresenter::OnCreated() {
    floors_.clear();
    for (size_t i = 0; i < settings_.floorPresenters.size(); ++i) {
        floors_[static_cast<int>(i)] = settings_.floorPresenters[i];
        if (BuildingFloorPresenter* floor = settings_.floorPresenters[i].Get()) floor->GetNode().SetActive(false);
    }
}

void BuildingTowerPresenter::SetActive() {
    unlockedFloorCount_ = 0;
    if (world::SpriteRenderer* roof = settings_.roofTransform.Get()) roof->GetNode().SetActive(false);
}

void BuildingTowerPresenter::SetRoofSprite(std::string sprite) {
    if (world::SpriteRenderer* roof = settings_.roofTransform.Get()) roof->SetSprite(std::move(sprite));
}

tasks::Task<> BuildingTowerPresenter::OnFloorUnlocked(std::string floorSpriteId, bool playBuildAnimation) {
    const auto found = floors_.find(unlockedFloorCount_);
    const scene::Ref<BuildingFloorPresenter> ref =
        found == floors_.end() ? scene::Ref<BuildingFloorPresenter>() : found->second;
    BuildingFloorPresenter* floor = ref.Get();
    if (!floor) {
        // With four floors a fifth unlock looks up key 4, finds nothing and reports index 5, since
        // the message counts from 1.
        throw std::out_of_range("unlockedFloorCount: No Floor found for index " +
                                std::to_string(unlockedFloorCount_ + 1) + " floor sprite id: " + floorSpriteId +
                                " playBuildAnimation: " + (playBuildAnimation ? "True" : "False"));
    }
    floor->GetNode().SetActive(true);
    floor->Set(floorSpriteId);
    scene::Node* silhouette = settings_.silhouetteSprite.Get();
    if (playBuildAnimation) {
        if (unlockedFloorCount_ == 0 && silhouette) silhouette->SetActive(true);
        co_await floor->PlayHideAnimation();
    }
    // Looked up again because the floor may have gone while the hide animation was awaited.
    floor = ref.Get();
    if (silhouette) silhouette->SetActive(false);
    // Raised only after the hide animation, so an overlapping call would pick the same floor;
    // await one unlock before starting the next.
    ++unlockedFloorCount_;
    if (playBuildAnimation && floor) co_await floor->PlayRevealAnimation();
}

}  // namespace px::presentation::ships
