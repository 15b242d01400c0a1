/*
 * Rewrites the saved purchase counts to one key form, then keeps the save record in step with the
 * shop. The constructor must finish the rewrite before Initialize subscribes, since OnPurchased
 * looks up counts by the converted key. Each purchase changes the record in memory and ends in one
 * Save.
 */
#include "game/domain/shop/shop_save_data_controller.h"

#include <map>
#include <string>
#include <utility>

#include "core/math/saturating_int.h"
#include "game/domain/shop/shop_config.h"

namespace px::shop {

ShopSaveDataController::ShopSaveDataController(std::shared_ptr<const IShopController> shop,
                                               std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                               DateTimeOffset starterPackEndTime,
                                               std::shared_ptr<ShopSaveData> saveData)
    : SaveDataController(std::move(saveData)),
      shop_(std::move(shop)),
      timeProvider_(std::move(timeProvider)),
      starterPackEndTime_(starterPackEndTime) {
    std::map<std::string, int32_t> converted;
    for (const auto& [id, count] : SaveData().boughtCountByOfferId) {
        int32_t& merged = converted[ShopSaveData::StripDotsFromOfferId(id)];
        // A key seen for the first time starts at 0, so two saved keys that convert to the same
        // id, with counts 2 and 3, end as one entry of 5.
        merged = math::SaturatingAdd(merged, count);
    }
    SaveData().boughtCountByOfferId = std::move(converted);
}

void ShopSaveDataController::Initialize() {
    subscription_ =
        shop_->OnShopOfferPurchased().Subscribe([this](const ShopOfferPurchase& purchase) { OnPurchased(purchase); });
    SetIsInitialized(true);
    SaveData().starterPackTimeUntilNotAvailableTimestamp = starterPackEndTime_;
    Save();
}

void ShopSaveDataController::Dispose() {
    subscription_.Dispose();
    SetIsInitialized(false);
}

void ShopSaveDataController::OnPurchased(const ShopOfferPurchase& purchase) {
    // The same conversion as in the constructor; under the raw id, a purchase could open a second
    // entry beside the restored one.
    int32_t& bought = SaveData().boughtCountByOfferId[ShopSaveData::StripDotsFromOfferId(purchase.offer->Id())];
    bought = math::SaturatingAdd(bought, 1);
    if (purchase.offer->Id() == ShopIds::HardCurrencyFreeOffer) {
        SaveData().lastFreeHardCurrencyOfferClaimTime = timeProvider_->GetNow();
    }
    Save();
}

}  // namespace px::shop
