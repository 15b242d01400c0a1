/*
 * Pays for a spin, rolls a segment by weight and holds the processed items until they are granted.
 * Paid, free and ad spins all end in Spin, which fills unclaimedRewards_; GrantHeldRewards later
 * empties it into the inventory. The three availability flags follow the held currency and the two
 * counters through subscriptions made in the constructor. OpenEvent and TrySpinWithAd use
 * shared_from_this, so the object must be owned by a shared_ptr.
 */
#include "game/domain/lucky_wheel/lucky_wheel_controller.h"

#include <stdexcept>
#include <utility>

#include "core/random/random.h"
#include "core/runtime.h"

namespace px::lucky_wheel {

LuckyWheelController::LuckyWheelController(LuckyWheelConfig config, std::shared_ptr<ads::IRewardedAd> rewardedAd,
                                           std::shared_ptr<scene_management::ISceneLoader> sceneLoader,
                                           const std::shared_ptr<LuckyWheelControllerReactiveAsset>& activeLuckyWheel,
                                           std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                           std::shared_ptr<inventory::IRewardsPopUpController> rewardsPopUpController,
                                           int32_t adSpinCount, int32_t freeSpinCount)
    : config_(std::move(config)),
      rewardedAd_(std::move(rewardedAd)),
      sceneLoader_(std::move(sceneLoader)),
      activeLuckyWheel_(activeLuckyWheel),
      inventory_(std::move(inventory)),
      rewardsPopUpController_(std::move(rewardsPopUpController)),
      adSpinCount_(adSpinCount),
      freeSpinCount_(freeSpinCount) {
    // Reads the member, since the config parameter has already been moved from.
    const inventory::StackableInventoryItem<int32_t>& cost = config_.costPerSpin;
    subscriptions_.Add(inventory_->GetStackableItemAmount<int32_t>(cost.Id()).Subscribe(
        [this](int32_t held) { canAffordSpin_.Set(held >= config_.costPerSpin.Amount()); }));
    // With adSpinAmount 2, counts 0 and 1 allow an ad and count 2 does not; free spins follow the
    // same strict comparison.
    subscriptions_.Add(
        adSpinCount_.Subscribe([this](int32_t count) { canWatchAd_.Set(count < config_.adSpinAmount); }));
    subscriptions_.Add(
        freeSpinCount_.Subscribe([this](int32_t count) { canDoFreeSpin_.Set(count < config_.freeSpinAmount); }));
}

void LuckyWheelController::Initialize() {
    // Without a pop-up controller nothing triggers a grant before Dispose.
    if (!rewardsPopUpController_) return;
    popUp_ = rewardsPopUpController_->IsPopUpOpen().Subscribe([this](bool open) {
        if (!open) GrantHeldRewards();
    });
}

void LuckyWheelController::Dispose() {
    // Items still held would be lost with this object, so they are granted first.
    GrantHeldRewards();
    popUp_.Dispose();
}

void LuckyWheelController::OnEventRestarted() {
    adSpinCount_.Set(0);
    freeSpinCount_.Set(0);
}

void LuckyWheelController::OpenEvent() {
    // The slot is filled before the load starts, so the loaded scene can find this wheel in it.
    if (auto slot = activeLuckyWheel_.lock()) slot->SetValue(shared_from_this());
    if (sceneLoader_) sceneLoader_->Load();
}

bool LuckyWheelController::TrySpin() {
    // A free spin leaves the inventory alone. Otherwise the result of TryRemove decides, not
    // canAffordSpin_.
    if (canDoFreeSpin_.Value()) {
        freeSpinCount_.Set(freeSpinCount_.Value() + 1);
    } else if (!inventory_->TryRemove(config_.costPerSpin, SinkName)) {
        return false;
    }
    Spin();
    return true;
}

tasks::Task<bool> LuckyWheelController::TrySpinWithAd() {
    if (!canWatchAd_.Value() || !rewardedAd_) co_return false;
    // Keeps the controller alive while the coroutine is suspended, even if its other owners let go
    // during the ad.
    std::shared_ptr<LuckyWheelController> self = shared_from_this();
    // Any result but Success leaves the counter as it was.
    if (co_await self->rewardedAd_->Show() != ads::ShowResult::Success) co_return false;
    self->adSpinCount_.Set(self->adSpinCount_.Value() + 1);
    self->Spin();
    co_return true;
}

// Weights 1, 2 and 3 give running sums 1, 3 and 6, so a roll of 2.5 picks index 1 and a roll of
// exactly 1 picks index 0.
std::optional<int32_t> LuckyWheelController::PickSegment(float roll) const {
    float sum = 0;
    for (size_t index = 0; index < config_.rewards.size(); ++index) {
        sum += config_.rewards[index].weight;
        if (sum >= roll) return static_cast<int32_t>(index);
    }
    return std::nullopt;
}

void LuckyWheelController::Spin() {
    float total = 0;
    // Adds the weights in the same order as PickSegment, so the roll's upper bound matches the
    // last running sum there.
    for (const LuckyWheelReward& reward : config_.rewards) total += reward.weight;
    const std::optional<int32_t> index = PickSegment(CurrentRandom().Range(0.0F, total));
    if (!index) throw std::logic_error("LuckyWheelController: No reward found, this should not happen.");
    for (const inventory::InventoryItem& item : config_.rewards[static_cast<size_t>(*index)].rewardItems.Items()) {
        // Items are processed at roll time, so the pipeline's state at the later grant does not
        // matter.
        unclaimedRewards_.push_back(rewardProcessor_.Process(item));
    }
    // Sent after the items are stored, so a handler that closes a pop-up at once finds them held.
    onRewardIndexRolled_.OnNext(*index);
}

void LuckyWheelController::GrantHeldRewards() {
    if (unclaimedRewards_.empty()) return;
    // The list is emptied before Add runs, so a nested call caused by the inventory change cannot
    // grant the same items twice.
    std::vector<inventory::InventoryItem> rewards = std::move(unclaimedRewards_);
    unclaimedRewards_.clear();
    inventory_->Add(rewards, FaucetName);
}

}  // namespace px::lucky_wheel
