/*
 * Holds what the mission kinds share: following the goal and paying out once. SetActiveMission
 * lends the bag goal_ to the derived class, whose subscription then drives isClaimable_ until
 * Claim or Dispose clears the bag.
 */
#include "game/domain/claimable_missions/claimable_mission_controller.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace px::claimable_missions {

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

ClaimableMissionController::ClaimableMissionController(std::shared_ptr<const ClaimableMissionConfig> config,
                                                       std::shared_ptr<inventory::IInventoryItemCollection> inventory)
    : config_(std::move(config)), inventory_(std::move(inventory)) {}

void ClaimableMissionController::SetActiveMission() {
    OnSetActiveMissionInternal(goal_);
}

void ClaimableMissionController::Claim() {
    // Both flags are tested because isCompleted_ turns true shortly before isClaimable_ turns
    // false; an observer that claims again in between is refused.
    if (!isClaimable_.Value() || isCompleted_.Value()) {
        throw std::logic_error(std::string("Mission cannot be claimed. IsClaimable: ") + Flag(isClaimable_.Value()) +
                               ", IsCompleted: " + Flag(isCompleted_.Value()));
    }
    // Dropped before the payout, so that a goal change set off by the rewards or by an observer
    // cannot make the mission claimable again.
    goal_.Clear();
    inventory_->Add(config_->claimRewards.Items(), ClaimableMissionFaucetName);
    onClaimed_.OnNext(config_->claimRewards);
    isCompleted_.Set(true);
    isClaimable_.Set(false);
}

}  // namespace px::claimable_missions
