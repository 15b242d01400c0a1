#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/random_shop/random_shop_controller.h"
#include "game/domain/random_shop/random_shop_save_data.h"

namespace px::random_shop {

// Mirrors every shop's offers, claims left and ad rerolls into its entry. The entry is rewritten from the live
// offers at Initialize too, since draws made before it (the shop's construction, cycles caught up at start-up)
// would otherwise leave the previous offers saved beside the new ones.
class RandomShopSaveDataController final : public saving::SaveDataController<RandomShopSaveDataCollection>,
                                           public initializables::IInitializable,
                                           public dependency_injection::IDisposable {
public:
    // Throws std::invalid_argument when two shops share an id.
    RandomShopSaveDataController(std::shared_ptr<RandomShopSaveDataCollection> saveData,
                                 std::vector<std::shared_ptr<const IRandomShopController>> shops);

    void Initialize() override;
    void Dispose() override;

    // The saved offers of an entry, in the order it lists them.
    static std::vector<SavedRandomShopItem> SavedItems(const RandomShopSaveData& entry);

private:
    void RewriteOffers(const IRandomShopController& shop);
    void FollowOffers(const IRandomShopController& shop, rx::SubscriptionBag& bag);

    std::vector<std::shared_ptr<const IRandomShopController>> shops_;
    rx::SubscriptionBag subscriptions_;
    std::vector<std::unique_ptr<rx::SubscriptionBag>> offerSubscriptions_;
};

}  // namespace px::random_shop
