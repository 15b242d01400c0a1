/*
 * Alternates between two states, claimable and waiting for the next local day. Initialize picks
 * the state from the last claim date, a finished claim starts the wait, and the wait ends in
 * BecomeClaimable. Claims and waits run in the same scope, which Dispose cancels.
 */
#include "game/domain/daily_login_rewards/daily_login_rewards_controller.h"

#include <span>
#include <utility>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"

namespace px::daily_login_rewards {

DailyLoginRewardsController::DailyLoginRewardsController(
    const DailyLoginRewardsConfig& config, std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
    std::shared_ptr<inventory::IInventoryItemCollection> inventory, DateTimeOffset lastClaimedDate,
    int32_t currentRewardIndex, std::shared_ptr<inventory::IRewardsPopUpController> rewardsPopUp)
    : rewards_(config.rewards),
      timeProvider_(std::move(timeProvider)),
      inventory_(std::move(inventory)),
      rewardsPopUp_(std::move(rewardsPopUp)),
      currentRewardIndex_(currentRewardIndex),
      lastClaimedDate_(lastClaimedDate) {}

void DailyLoginRewardsController::Initialize() {
    if (timeProvider_->IsOtherDayInPast(lastClaimedDate_)) {
        BecomeClaimable();
    } else {
        StartCountdown();
    }
}

void DailyLoginRewardsController::Dispose() {
    if (countdown_) countdown_->Cancel();
    countdown_.reset();
    scope_.Cancel();
}

void DailyLoginRewardsController::BecomeClaimable() {
    // The wrap happens before the flag is raised, so whoever reacts to the flag finds a valid day:
    // after the seventh claim the index is 7, and the next day turns it into 0.
    if (currentRewardIndex_.Value() > 6) currentRewardIndex_.Set(0);
    isClaimable_.Set(true);
}

void DailyLoginRewardsController::StartCountdown() {
    if (countdown_) countdown_->Cancel();
    countdown_.emplace();
    scope_.Start(&DailyLoginRewardsController::WaitForNextDay, this, timeProvider_->GetNow(), countdown_->Token())
        .Forget();
}

tasks::Task<> DailyLoginRewardsController::WaitForNextDay(DateTimeOffset from, tasks::CancellationToken token) {
    co_await tasks::WaitUntil([this, from] { return timeProvider_->IsOtherDayInPast(from); }, token);
    BecomeClaimable();
}

tasks::Task<> DailyLoginRewardsController::ClaimReward() {
    return scope_.Start(&DailyLoginRewardsController::ClaimInScope, this);
}

tasks::Task<> DailyLoginRewardsController::ClaimInScope() {
    if (!isClaimable_.Value()) {
        log::Error("Reward is not claimable");
        co_return;
    }
    // The table needs a row for each index reached: with five rows, index 5 makes at() throw
    // std::out_of_range before the pop-up opens.
    const std::span<const inventory::InventoryItem> day =
        rewards_.at(static_cast<size_t>(currentRewardIndex_.Value())).Items();
    std::vector<inventory::InventoryItem> rewards(day.begin(), day.end());
    co_await rewardsPopUp_->Show(rewards, {});
    onRewardClaimed_.OnNext(rewards);
    for (const inventory::InventoryItem& reward : rewards) inventory_->Add(reward);
    // The date has to be set before the index changes, because the save controller reads
    // LastClaimedDate in its index callback and would otherwise store the previous claim's date.
    lastClaimedDate_ = timeProvider_->GetNow();
    isClaimable_.Set(false);
    currentRewardIndex_.Set(currentRewardIndex_.Value() + 1);
    StartCountdown();
}

}  // namespace px::daily_login_rewards
