/*
 * Maps launch progress to the local y of the rocket mask and keeps its x.
 */
#include "game/presentation/ships/rocket_hub_building_presenter.h"

#include <algorithm>

namespace px::presentation::ships {

void RocketHubBuildingPresenter::OnModelChanged(const std::shared_ptr<px::ships::IRocketHubBuilding>& ship) {
    ModelSubscriptions() += ship->ProgressToNextAttack().Subscribe([this](float progress) {
        scene::Node* mask = settings_.rocketMask.Get();
        if (!mask) return;
        // Progress outside 0 to 1 is held at the ends; with the default range, 0.5 gives y 0.032.
        const float t = std::clamp(progress, 0.0f, 1.0f);
        const Vec2 at = mask->LocalPosition();
        mask->SetLocalPosition(
            {at.x, settings_.maskPosition.x + (settings_.maskPosition.y - settings_.maskPosition.x) * t});
    });
}

}  // namespace px::presentation::ships
