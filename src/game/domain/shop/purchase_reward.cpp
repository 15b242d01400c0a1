/*
 * Grants a single item or a whole group of rewards; a group starts its children in list order and
 * returns one task for them all.
 */
#include "game/domain/shop/purchase_reward.h"

#include <algorithm>

#include "core/tasks/when.h"

namespace px::shop {

tasks::Task<> SimpleInventoryItemPurchaseReward::GrantReward() {
    inventory_->Add(inventory::SimpleInventoryItem(itemId_, itemId_), purchaseRewardId_);
    granted_.OnNext();
    return tasks::Task<>::Completed();
}

void CompositePurchaseReward::Remove(const std::shared_ptr<IPurchaseReward>& reward) {
    // Pointers are compared, not contents, and a reward outside the group changes nothing.
    if (const auto found = std::ranges::find(rewards_, reward); found != rewards_.end()) rewards_.erase(found);
}

tasks::Task<> CompositePurchaseReward::GrantReward() {
    std::vector<tasks::Task<>> tasks;
    tasks.reserve(rewards_.size());
    for (const auto& reward : rewards_) tasks.push_back(reward->GrantReward());
    return tasks::WhenAll(tasks);
}

}  // namespace px::shop
