/*
 * Gathers noteworthy additions in a private collection and hands them to the sequence pop-up at
 * the end of the frame. AddItem passes the item down, queues it and starts
 * PresentRewardsEndOfFrame; each start cancels the run before it. The queue is shared by those
 * runs and emptied only after a show is requested, so a cancelled run leaves its items to its
 * successor.
 */
#include "common/inventory/sequential_reward_presenter_decorator.h"

#include <utility>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "core/tasks/scheduler.h"

namespace px::inventory {

namespace {

bool IsAmountGreaterZero(const InventoryItem& item) {
    return std::visit(
        [](const auto& value) {
            using Item = std::decay_t<decltype(value)>;
            // A unique item has no amount, so holding it is enough. Stacks compare with a zero of
            // their own amount type, which lets one lambda serve every kind of stack.
            if constexpr (std::is_same_v<Item, SimpleInventoryItem>) {
                return true;
            } else {
                return value.Amount() > std::decay_t<decltype(value.Amount())>{};
            }
        },
        item.Value());
}

}  // namespace

SequentialRewardPresenterInventoryDecorator::SequentialRewardPresenterInventoryDecorator(
    std::shared_ptr<IInventoryItemCollection> decorated,
    std::shared_ptr<ISequentialRewardsPopUpController> rewardsPopUp, std::unordered_set<std::string> equipmentIds)
    : InventoryItemCollectionLayer(std::move(decorated)),
      rewardsPopUp_(std::move(rewardsPopUp)),
      equipmentIds_(std::move(equipmentIds)) {}

bool SequentialRewardPresenterInventoryDecorator::ShouldPresent(const InventoryItem& item) const {
    if (!crafting_rarities::IsCraftingItem(item.Id()) && !equipmentIds_.contains(item.Id())) return false;
    return IsAmountGreaterZero(item);
}

void SequentialRewardPresenterInventoryDecorator::Dispose() {
    if (cancellation_) cancellation_->Cancel();
    cancellation_.reset();
}

void SequentialRewardPresenterInventoryDecorator::AddItem(const InventoryItem& item, std::string_view faucet) {
    const bool present = ShouldPresent(item);
    // Passed down first, so that an addition the inventory refuses is never shown as a reward.
    Inner().Add(item, faucet);
    if (!present) return;
    // The queue holds a unique item once, however often it arrives within the frame.
    if (item.AsUnique() == nullptr || !rewardsToPresent_.Contains(item.Id())) rewardsToPresent_.Add(item);
    // Adding 2 and then 3 of one crafting item in a frame starts two runs; the second cancels the
    // first and shows a single entry of 5.
    scope_.Start(&SequentialRewardPresenterInventoryDecorator::PresentRewardsEndOfFrame, this).Forget();
}

tasks::Task<> SequentialRewardPresenterInventoryDecorator::PresentRewardsEndOfFrame() {
    // A later presented addition of the same frame takes over from this one.
    if (cancellation_) cancellation_->Cancel();
    // A cancelled source stays cancelled, so every run needs a new one for its own wait.
    cancellation_.emplace();
    co_await tasks::Yield(tasks::FramePoint::EndOfFrame, cancellation_->Token());
    std::vector<RewardPresentationData> entries;
    for (const InventoryItem& reward : rewardsToPresent_.Items()) {
        if (IsAmountGreaterZero(reward)) entries.emplace_back(reward, std::string(GenericRewardTitle));
    }
    if (entries.empty()) co_return;
    // Not awaited, so this run ends while the pop-up may still be waiting or open. The entries
    // carry their own items, which is why the queue can be emptied at once for the next batch.
    rewardsPopUp_->Show(std::move(entries)).Forget();
    rewardsToPresent_.Clear();
}

}  // namespace px::inventory
