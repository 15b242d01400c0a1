/*
 * Binds a controller for each configured random shop, with its items and ad reroll count taken
 * from the save, and pairs it with a live ops schedule under the same id. The shops share one
 * reactive slot and the same rewarded ad for rerolls. The finished list goes to the controller
 * that connects the shops to the save data, which is bound even when there are no shops.
 */
#include <memory>
#include <vector>

#include "common/ads/rewarded_ad.h"
#include "common/inventory/inventory_item_collection.h"
#include "game/bootstrapping/install_live_ops.h"
#include "game/domain/ids/ad_ids.h"
#include "game/domain/random_shop/random_shop_config.h"
#include "game/domain/random_shop/random_shop_controller.h"
#include "game/domain/random_shop/random_shop_save_data_controller.h"

namespace px::game {

// The game configures no shop yet.
void InstallRandomShops(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save) {
    using namespace random_shop;
    const auto slot =
        container.Bind<RandomShopControllerReactiveAsset>(std::make_shared<RandomShopControllerReactiveAsset>());
    const auto& saved = save.randomShopSaveDataCollection->events;
    std::vector<std::shared_ptr<const IRandomShopController>> shops;
    using Shops = std::vector<RandomShopConfig>;
    // A missing configuration list is replaced by an empty one, so the loop is simply skipped.
    const auto configs = container.HasValue<Shops>() ? container.Get<Shops>() : std::make_shared<Shops>();
    for (const RandomShopConfig& config : *configs) {
        const auto entry = saved.find(config.id);
        // Stands in for a shop without a saved entry. It is declared inside the loop body and
        // outlives the reference below, which is used only within the same pass.
        const RandomShopSaveData fresh;
        const RandomShopSaveData& data = entry == saved.end() ? fresh : entry->second;
        const auto shop = container.Bind<IRandomShopController>(
            std::make_shared<RandomShopController>(
                config, container.Get<inventory::IInventoryItemCollection>(),
                container.Get<ads::IRewardedAd>(dependency_injection::BindingKey(ids::AdIds::RandomShopReroll)), slot,
                data.rerollsWithAdCount, RandomShopSaveDataController::SavedItems(data)),
            dependency_injection::BindingKey(config.id));
        BindLiveOpsSchedule(container, save, config.id, shop);
        shops.push_back(shop);
    }
    container.Bind<RandomShopSaveDataController>(
        std::make_shared<RandomShopSaveDataController>(save.randomShopSaveDataCollection, std::move(shops)));
}

}  // namespace px::game
