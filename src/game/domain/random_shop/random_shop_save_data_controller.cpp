/*
 * Keeps the save entry of each shop in step with its live offers. Initialize writes the current
 * offers first, then subscribes: a changed selection rewrites the entry and saves, while a changed
 * claim count or ad reroll count updates its own field through OnSaveDataChanged. The
 * subscriptions on single offers sit in one bag per shop, because they must be replaced whenever
 * the selection changes.
 */
#include "game/domain/random_shop/random_shop_save_data_controller.h"

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace px::random_shop {

RandomShopSaveDataController::RandomShopSaveDataController(
    std::shared_ptr<RandomShopSaveDataCollection> saveData,
    std::vector<std::shared_ptr<const IRandomShopController>> shops)
    : SaveDataController(std::move(saveData)), shops_(std::move(shops)) {
    // Entries are keyed by shop id, so two shops with one id would overwrite each other's offers.
    std::set<std::string> ids;
    for (const auto& shop : shops_) {
        if (!ids.insert(shop->Config().id).second) {
            throw std::invalid_argument("Two random shops share the id " + shop->Config().id);
        }
    }
}

std::vector<SavedRandomShopItem> RandomShopSaveDataController::SavedItems(const RandomShopSaveData& entry) {
    std::vector<SavedRandomShopItem> items;
    items.reserve(entry.itemSaveData.Count());
    for (const auto& [id, item] : entry.itemSaveData) items.push_back({.id = id, .purchasesLeft = item.purchasesLeft});
    return items;
}

void RandomShopSaveDataController::RewriteOffers(const IRandomShopController& shop) {
    RandomShopSaveData& entry = SaveData().events[shop.Config().id];
    entry.itemSaveData.Clear();
    for (const auto& offer : shop.Items()) {
        // An offer without a configuration is back in the pool and has no id to save under.
        if (!offer->Config()) continue;
        RandomShopItemSaveData& saved = entry.itemSaveData[offer->Config()->id];
        saved.id = offer->Config()->id;
        saved.purchasesLeft = offer->PurchasesLeft().Value();
    }
}

void RandomShopSaveDataController::FollowOffers(const IRandomShopController& shop, rx::SubscriptionBag& bag) {
    // Offer controllers are reused, so an old subscription left in place would write a new offer's
    // count under the previous item's id.
    bag.Clear();
    const std::string shopId = shop.Config().id;
    for (const auto& offer : shop.Items()) {
        if (!offer->Config()) continue;
        const std::string itemId = offer->Config()->id;
        bag.Add(offer->PurchasesLeft().Subscribe([this, shopId, itemId](int32_t left) {
            OnSaveDataChanged(left, [this, &shopId, &itemId](int32_t value) {
                RandomShopItemSaveData& saved = SaveData().events[shopId].itemSaveData[itemId];
                saved.id = itemId;
                saved.purchasesLeft = value;
            });
        }));
    }
}

void RandomShopSaveDataController::Initialize() {
    for (const auto& shop : shops_) {
        const std::string id = shop->Config().id;
        // An existing entry is left as it is here, which keeps its ad reroll count.
        if (!SaveData().events.contains(id)) SaveData().events[id].id = id;
        const IRandomShopController* raw = shop.get();
        // The handler below keeps a reference to this bag; the unique_ptr keeps its address fixed
        // when the vector grows for the next shop.
        auto& offers = *offerSubscriptions_.emplace_back(std::make_unique<rx::SubscriptionBag>());
        RewriteOffers(*raw);
        subscriptions_.Add(raw->OnItemsChanged().Subscribe([this, raw] {
            RewriteOffers(*raw);
            Save();
        }));
        FollowOffers(*raw, offers);
        subscriptions_.Add(raw->OnItemsChanged().Subscribe([this, raw, &offers] { FollowOffers(*raw, offers); }));
        subscriptions_.Add(raw->RerollsWithAdCount().Subscribe([this, id](int32_t count) {
            OnSaveDataChanged(count, [this, &id](int32_t value) { SaveData().events[id].rerollsWithAdCount = value; });
        }));
    }
    SetIsInitialized(true);
}

void RandomShopSaveDataController::Dispose() {
    // These handlers refer to the bags in offerSubscriptions_, so they go before the bags do.
    subscriptions_.Clear();
    offerSubscriptions_.clear();
    SetIsInitialized(false);
}

}  // namespace px::random_shop
