/*
 * Keeps the shop's offers in two parallel lists, fills them from the save or from a weighted draw,
 * and recycles their controllers through itemPool_. Restart, paid reroll and ad reroll all lead to
 * SpawnAllItems, which clears, draws and then notifies once. Disposing an offer hands its
 * controller back through the callback given in Spawn, which holds a plain pointer to the shop, so
 * the destructor disposes the live offers while the pool still exists.
 */
#include "game/domain/random_shop/random_shop_controller.h"

#include <algorithm>
#include <utility>

#include "core/random/random.h"
#include "core/runtime.h"

namespace px::random_shop {

RandomShopController::RandomShopController(RandomShopConfig config,
                                           std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                           std::shared_ptr<ads::IRewardedAd> rewardedAd,
                                           const std::shared_ptr<RandomShopControllerReactiveAsset>& activeController,
                                           int32_t rerollsWithAdCount,
                                           const std::vector<SavedRandomShopItem>& savedItems)
    : config_(std::move(config)),
      inventory_(std::move(inventory)),
      rewardedAd_(std::move(rewardedAd)),
      activeController_(activeController),
      rerollsWithAdCount_(rerollsWithAdCount) {
    canAffordReroll_.Set(inventory_->CanAfford(config_.rerollCost.Items()));
    subscriptions_.Add(inventory_->OnAnyItemChanged().Subscribe(
        [this] { canAffordReroll_.Set(inventory_->CanAfford(config_.rerollCost.Items())); }));
    // With maxAdRerolls at 3, a count of 2 still allows an ad reroll and a count of 3 does not.
    subscriptions_.Add(
        rerollsWithAdCount_.Subscribe([this](int32_t count) { canRerollWithAd_.Set(count < config_.maxAdRerolls); }));
    for (const SavedRandomShopItem& saved : savedItems) {
        const auto item = std::ranges::find(config_.items, saved.id, &RandomShopItemConfig::id);
        if (item != config_.items.end()) Spawn(*item, saved.purchasesLeft);
    }
    if (items_.empty()) SpawnAllItems(false);
}

RandomShopController::~RandomShopController() {
    for (const auto& item : live_) item->Dispose();
}

void RandomShopController::OnEventEnable() {
    if (auto slot = activeController_.lock()) slot->SetValue(shared_from_this());
}

void RandomShopController::OnEventRestarted() {
    SpawnAllItems(false);
    rerollsWithAdCount_.Set(0);
}

void RandomShopController::OnEventDisable() {
    ClearItems();
    onItemsChanged_.OnNext();
}

void RandomShopController::Reroll() {
    if (inventory_->TryRemove(config_.rerollCost.Items(), RerollSinkName)) SpawnAllItems(true);
}

tasks::Task<bool> RandomShopController::TryRerollWithAd() {
    if (!canRerollWithAd_.Value()) co_return false;
    // The coroutine frame does not keep the shop alive by itself, so self owns it until the ad has
    // ended.
    std::shared_ptr<RandomShopController> self = shared_from_this();
    if (co_await self->rewardedAd_->Show() != ads::ShowResult::Success) co_return false;
    self->SpawnAllItems(true);
    self->rerollsWithAdCount_.Set(self->rerollsWithAdCount_.Value() + 1);
    co_return true;
}

void RandomShopController::ClearItems() {
    // With items_ and live_ emptied, this local list may be the last owner, and the return
    // callback can lock its weak_ptr only while an owner exists.
    std::vector<std::shared_ptr<RandomShopItemController>> live = std::move(live_);
    live_.clear();
    items_.clear();
    for (const auto& item : live) item->Dispose();
}

void RandomShopController::SpawnAllItems(bool isReroll) {
    ClearItems();
    std::vector<const RandomShopItemConfig*> table;
    for (const RandomShopItemConfig& item : config_.items) {
        if (!isReroll && item.isGuaranteed) {
            Spawn(item, item.purchasableAmount);
        } else {
            table.push_back(&item);
        }
    }
    // Guaranteed offers count towards itemAmount: with 4 places and 1 guaranteed, 3 are drawn;
    // with 2 places and 3 guaranteed, none are.
    while (std::ssize(items_) < config_.itemAmount && !table.empty()) {
        float total = 0;
        for (const RandomShopItemConfig* item : table) total += item->weight;
        // Weights 1, 2 and 5 total 8; a roll of 2.5 falls to 1.5 and then to -0.5, so the second
        // item is drawn.
        float roll = CurrentRandom().Range(0.0F, total);
        auto drawn = table.end();
        for (auto it = table.begin(); it != table.end(); ++it) {
            roll -= (*it)->weight;
            if (roll <= 0) {
                drawn = it;
                break;
            }
        }
        if (drawn == table.end()) break;
        Spawn(**drawn, (*drawn)->purchasableAmount);
        table.erase(drawn);
    }
    // Sent after the list is complete, so a subscriber that reads Items() sees the whole new
    // selection.
    onItemsChanged_.OnNext();
}

void RandomShopController::Spawn(const RandomShopItemConfig& item, int32_t purchasesLeft) {
    std::shared_ptr<RandomShopItemController> offer;
    if (itemPool_.empty()) {
        offer = std::make_shared<RandomShopItemController>(inventory_, rewardedAd_);
    } else {
        offer = std::move(itemPool_.back());
        itemPool_.pop_back();
    }
    // The offer stores this callback itself; capturing a shared_ptr would make it own itself and
    // never be freed.
    std::weak_ptr<RandomShopItemController> weakOffer = offer;
    offer->OnSpawned(item, purchasesLeft, [this, weakOffer](RandomShopItemController&) {
        if (auto returned = weakOffer.lock()) itemPool_.push_back(std::move(returned));
    });
    live_.push_back(offer);
    items_.push_back(offer);
}

}  // namespace px::random_shop
