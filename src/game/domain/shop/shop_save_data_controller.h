#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/subscription.h"
#include "core/time/date_time.h"
#include "game/domain/shop/shop_offer_controller.h"
#include "game/domain/shop/shop_save_data.h"

namespace px::shop {

// Counts every purchase of the shop by offer id and stamps the free daily claim's time; stores the starter pack's
// end time on every start. Keys saved with dots by an older build are converted at construction; when an id is
// stored both ways, the counts are added up.
class ShopSaveDataController final : public saving::SaveDataController<ShopSaveData>,
                                     public initializables::IInitializable,
                                     public dependency_injection::IDisposable {
public:
    ShopSaveDataController(std::shared_ptr<const IShopController> shop,
                           std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                           DateTimeOffset starterPackEndTime, std::shared_ptr<ShopSaveData> saveData);

    void Initialize() override;
    void Dispose() override;

private:
    void OnPurchased(const ShopOfferPurchase& purchase);

    std::shared_ptr<const IShopController> shop_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    DateTimeOffset starterPackEndTime_;
    rx::Subscription subscription_;
};

}  // namespace px::shop
