/*
 * Runs one offer through its cycle: OnSpawned gives it a configuration and a claim count, TryClaim
 * grants it, and Dispose empties it and returns it to the pool. canClaim_ is derived state,
 * recomputed by UpdateCanClaim after a spawn, a claim, a disposal or an inventory change. The same
 * object serves many offers, so code that resumes after a wait must check that its offer is still
 * there.
 */
#include "game/domain/random_shop/random_shop_item_controller.h"

#include <utility>

namespace px::random_shop {

RandomShopItemController::RandomShopItemController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                                   std::shared_ptr<ads::IRewardedAd> rewardedAd)
    : inventory_(std::move(inventory)), rewardedAd_(std::move(rewardedAd)) {
    inventoryChanges_ = inventory_->OnAnyItemChanged().Subscribe([this] { UpdateCanClaim(); });
}

void RandomShopItemController::OnSpawned(RandomShopItemConfig config, int32_t purchasesLeft,
                                         std::function<void(RandomShopItemController&)> returnToPool) {
    ++spawnGeneration_;
    config_ = std::move(config);
    UpdateCanClaim();
    purchasesLeft_.Set(purchasesLeft);
    // The count takes part in the result: a controller whose last offer ended at 0 would otherwise
    // stay unclaimable.
    UpdateCanClaim();
    returnToPool_ = std::move(returnToPool);
}

void RandomShopItemController::Dispose() {
    // Taking the callback out first means a second Dispose finds none and cannot put the
    // controller in the pool twice.
    auto returnToPool = std::move(returnToPool_);
    returnToPool_ = nullptr;
    config_.reset();
    UpdateCanClaim();
    if (returnToPool) returnToPool(*this);
}

void RandomShopItemController::UpdateCanClaim() {
    if (!config_ || purchasesLeft_.Value() <= 0) {
        canClaim_.Set(false);
    } else if (!config_->IsPaid()) {
        canClaim_.Set(true);
    } else {
        canClaim_.Set(inventory_->CanAfford(config_->cost.Items()));
    }
}

tasks::Task<bool> RandomShopItemController::TryClaim() {
    if (!config_) co_return false;
    if (config_->isFree && canClaim_.Value()) {
        Claim();
        co_return true;
    }
    if (config_->IsAdOffer() && canClaim_.Value()) {
        // The controller may be pooled and shown again while the ad plays: claim only the offer that was asked for.
        const std::string itemId = config_->id;
        // If this is 4 and a redraw reuses the controller during the ad, the generation becomes 5
        // and the claim fails, even for the same item id.
        const uint64_t generation = spawnGeneration_;
        std::shared_ptr<ads::IRewardedAd> ad = rewardedAd_;
        if (co_await ad->Show() != ads::ShowResult::Success) co_return false;
        if (generation != spawnGeneration_ || !config_ || config_->id != itemId || purchasesLeft_.Value() <= 0) {
            co_return false;
        }
        Claim();
        co_return true;
    }
    // TryRemove stands last so that nothing is paid when the offer is not a paid one or has no
    // claims left.
    if (config_->IsPaid() && purchasesLeft_.Value() > 0 && inventory_->TryRemove(config_->cost.Items(), SinkName)) {
        Claim();
        co_return true;
    }
    co_return false;
}

void RandomShopItemController::Claim() {
    inventory_->Add(config_->rewards.Items(), FaucetName);
    purchasesLeft_.Set(purchasesLeft_.Value() - 1);
    UpdateCanClaim();
}

}  // namespace px::random_shop
