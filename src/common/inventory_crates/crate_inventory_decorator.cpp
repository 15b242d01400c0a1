/*
 * Diverts added items whose type id has a crate controller into a claimable list and hands
 * everything else to the inner inventory. AddItem passes crates to OpenOne, which opens, merges or
 * queues them; ClaimRewards pays out the open crate and then opens the next in line. A null
 * currentCrate_ means that none is open.
 */
#include "common/inventory_crates/crate_inventory_decorator.h"

#include <stdexcept>
#include <utility>

namespace px::inventory_crates {

CrateInventoryDecorator::CrateInventoryDecorator(std::shared_ptr<inventory::IInventoryItemCollection> decorated,
                                                 std::span<const CrateController> crateControllers)
    : InventoryItemCollectionLayer(std::move(decorated)) {
    for (const CrateController& crate : crateControllers) {
        if (!crateControllers_.try_emplace(crate->Id(), crate).second) {
            throw std::invalid_argument("Two crate controllers for the crate " + crate->Id());
        }
    }
}

void CrateInventoryDecorator::AddItem(const inventory::InventoryItem& item, std::string_view faucet) {
    const auto found = crateControllers_.find(item.TypeId());
    if (found == crateControllers_.end()) {
        Inner().Add(item, faucet);
        return;
    }
    const CrateController crate = found->second;
    if (const auto* stack = item.AsStack<int32_t>()) {
        // With no crate open, a stack of 3 opens the first unit; the other two each merge into it
        // or join the queue.
        for (int32_t i = 0; i < stack->Amount(); ++i) OpenOne(crate, faucet);
    } else {
        OpenOne(crate, faucet);
    }
}

void CrateInventoryDecorator::OpenOne(const CrateController& crate, std::string_view faucet) {
    if (!currentCrate_) {
        Open(crate, std::string(faucet));
    } else if (faucet == currentFaucet_ && crate->CanBeMergedInto(*currentCrate_)) {
        // The rewards go in before the signal, so a subscriber already finds them in the claimable
        // list.
        AppendRewards(*crate);
        onCrateMerged_.OnNext(crate);
    } else {
        crateQueue_.push_back({crate, std::string(faucet)});
    }
}

void CrateInventoryDecorator::Open(CrateController crate, std::string faucet) {
    currentCrate_ = std::move(crate);
    currentFaucet_ = std::move(faucet);
    AppendRewards(*currentCrate_);
    onCrateOpened_.OnNext(currentCrate_);
}

void CrateInventoryDecorator::AppendRewards(const IInventoryCrateController& crate) {
    for (inventory::InventoryItem& reward : crate.GetRewards()) claimableRewards_.Add(std::move(reward));
}

void CrateInventoryDecorator::ClaimRewards() {
    if (!currentCrate_) return;
    // Works from a copy and clears the list only once the inner Add has returned, so an Add that
    // throws leaves the rewards claimable.
    const std::vector<inventory::InventoryItem> rewards(claimableRewards_.begin(), claimableRewards_.end());
    Inner().Add(rewards, currentFaucet_);
    claimableRewards_.Clear();
    currentCrate_ = nullptr;
    currentFaucet_.clear();
    if (crateQueue_.empty()) return;
    // One queued crate opens per claim, without merging those behind it: with three waiting, the
    // last is paid out three claims later.
    QueuedCrate next = std::move(crateQueue_.front());
    crateQueue_.pop_front();
    Open(std::move(next.crate), std::move(next.faucet));
}

}  // namespace px::inventory_crates
