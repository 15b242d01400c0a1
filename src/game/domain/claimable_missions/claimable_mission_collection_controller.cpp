/*
 * Runs a chain of missions of which at most one is active. The constructor indexes the missions by
 * position, and Initialize activates the saved position at once or waits for the enabling value.
 * Activate is the one place that changes position and mission; TryClaimMission calls it with the
 * next position after a successful claim.
 */
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"

#include <stdexcept>
#include <utility>

namespace px::claimable_missions {

ClaimableMissionCollectionController::ClaimableMissionCollectionController(
    const ClaimableMissionsById& missions, std::shared_ptr<const rx::ReadOnlyProperty<bool>> isEnabled,
    int32_t savedActiveMissionIndex)
    : isEnabled_(std::move(isEnabled)), savedActiveMissionIndex_(savedActiveMissionIndex) {
    for (const auto& [id, mission] : missions) {
        const int32_t index = mission->Config().missionIndex;
        if (!missionsByIndex_.emplace(index, mission).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(index));
        }
    }
}

void ClaimableMissionCollectionController::Initialize() {
    if (isEnabled_->Value()) {
        Activate(savedActiveMissionIndex_);
        return;
    }
    // The current false arrives inside the call; a later true activates once and lets go.
    waitForEnabling_ = isEnabled_->Subscribe([this](bool enabled) {
        // activated_ keeps a repeated true from throwing the chain back: with a saved position of
        // 2 and the player now at 4, activating again would return to 2.
        if (!enabled || activated_) return;
        waitForEnabling_.Dispose();
        Activate(savedActiveMissionIndex_);
    });
}

void ClaimableMissionCollectionController::Activate(int32_t index) {
    activated_ = true;
    // The position is published before the mission, so an observer of the index can still read the
    // previous active mission.
    activeMissionIndex_.Set(index);
    const auto found = missionsByIndex_.find(index);
    ClaimableMissionPtr mission = found == missionsByIndex_.end() ? nullptr : found->second;
    // Started before it is published, so observers of the active mission receive one that already
    // follows its goal.
    if (mission) mission->SetActiveMission();
    activeMission_.Set(std::move(mission));
}

bool ClaimableMissionCollectionController::TryClaimMission() {
    const ClaimableMissionPtr mission = activeMission_.Value();
    if (!mission) throw std::logic_error("No active mission to claim.");
    if (!mission->IsClaimable().Value()) return false;
    mission->Claim();
    // With missions at 0, 1 and 3, claiming 1 leads to position 2, which has none: the active
    // mission becomes null and 3 is not reached.
    Activate(activeMissionIndex_.Value() + 1);
    return true;
}

void ClaimableMissionCollectionController::NavigateToMissionTarget() {
    const ClaimableMissionPtr& mission = activeMission_.Value();
    if (!mission) throw std::logic_error("No active mission to navigate to.");
    mission->NavigateToMissionTarget();
}

}  // namespace px::claimable_missions
