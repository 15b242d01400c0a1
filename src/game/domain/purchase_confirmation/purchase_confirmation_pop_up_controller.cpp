/*
 * Runs one purchase confirmation at a time, from the request to the player's answer. The public
 * overloads all lead to Run, which publishes the values, loads the pop-up and returns a task.
 * ConfirmPurchase or CancelPurchase later settles that task through Complete, which also clears
 * the values and unloads the pop-up.
 */
#include "game/domain/purchase_confirmation/purchase_confirmation_pop_up_controller.h"

#include <stdexcept>
#include <utility>

namespace px::purchase_confirmation {

namespace {

constexpr const char* NotInProgress = "No purchase confirmation is in progress.";

}  // namespace

PurchaseConfirmationPopUpController::PurchaseConfirmationPopUpController(
    std::shared_ptr<inventory::IInventoryItemCollection> inventory,
    std::shared_ptr<scene_management::ISceneLoader> sceneLoader)
    : inventory_(std::move(inventory)), sceneLoader_(std::move(sceneLoader)) {}

tasks::Task<bool> PurchaseConfirmationPopUpController::AwaitPurchaseConfirmation(inventory::InventoryItem cost,
                                                                                 inventory::InventoryItem reward,
                                                                                 std::string title,
                                                                                 std::string sinkName) {
    // A single reward becomes a list of one, so the pop-up reads both item forms from the same
    // property.
    return Run(std::move(cost), std::vector<inventory::InventoryItem>{std::move(reward)}, {}, std::move(title),
               std::move(sinkName));
}

tasks::Task<bool> PurchaseConfirmationPopUpController::AwaitPurchaseConfirmation(
    inventory::InventoryItem cost, std::vector<inventory::InventoryItem> rewards, std::string title,
    std::string sinkName) {
    return Run(std::move(cost), std::move(rewards), {}, std::move(title), std::move(sinkName));
}

tasks::Task<bool> PurchaseConfirmationPopUpController::AwaitPurchaseConfirmation(inventory::InventoryItem cost,
                                                                                 std::string rewardText,
                                                                                 std::string title,
                                                                                 std::string sinkName) {
    // Passes nullopt rather than an empty list, which marks a reward described by text alone.
    return Run(std::move(cost), std::nullopt, std::move(rewardText), std::move(title), std::move(sinkName));
}

tasks::Task<bool> PurchaseConfirmationPopUpController::Run(inventory::InventoryItem cost, OptionalItems rewards,
                                                           std::string rewardText, std::string title,
                                                           std::string sinkName) {
    // The refusal arrives through the returned task, not as a direct throw, and comes before any
    // value is touched, so the pending confirmation keeps its own.
    if (pending_) {
        return tasks::Task<bool>::FromException(
            std::make_exception_ptr(std::logic_error("A purchase confirmation is already in progress.")));
    }
    cost_.Set(std::move(cost));
    rewards_.Set(std::move(rewards));
    title_.Set(std::move(title));
    rewardText_.Set(std::move(rewardText));
    sinkName_ = std::move(sinkName);
    pending_.emplace();
    // The values are set and the task is taken before Load, so the pop-up finds its content ready
    // and the returned task does not depend on pending_ still being filled.
    tasks::Task<bool> answer = pending_->GetTask();
    sceneLoader_->Load();
    return answer;
}

// Requires a pending confirmation; both callers check this first.
void PurchaseConfirmationPopUpController::Complete(bool answer) {
    auto pending = std::move(*pending_);
    pending_.reset();
    cost_.Set(std::nullopt);
    rewards_.Set(std::nullopt);
    title_.Set({});
    rewardText_.Set({});
    // The answer is given after the values are cleared, so code resumed by it no longer sees the
    // old cost or rewards.
    pending.TrySetResult(answer);
    sceneLoader_->Unload();
}

void PurchaseConfirmationPopUpController::ConfirmPurchase() {
    if (!pending_) throw std::logic_error(NotInProgress);
    // The removal must come before Complete, which empties cost_. If the inventory refuses, the
    // caller gets false, just as after a cancel.
    const bool removed = inventory_->TryRemove(*cost_.Value(), sinkName_);
    Complete(removed);
}

void PurchaseConfirmationPopUpController::CancelPurchase() {
    if (!pending_) throw std::logic_error(NotInProgress);
    Complete(false);
}

}  // namespace px::purchase_confirmation
