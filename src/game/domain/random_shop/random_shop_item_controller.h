#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/ads/rewarded_ad.h"
#include "common/dependency_injection/disposable.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "game/domain/random_shop/random_shop_config.h"

namespace px::random_shop {

// One offer on display. Its controller is pooled by its shop: between two offers it has no configuration.
class IRandomShopItemController {
public:
    virtual ~IRandomShopItemController() = default;
    // Empty while pooled.
    virtual const std::optional<RandomShopItemConfig>& Config() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& PurchasesLeft() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& CanClaim() const = 0;
    // A free offer claims at once, an ad offer after a successful ad, a paid one when its cost is paid. False when
    // nothing was granted, also when the offer left the display while its ad played.
    virtual tasks::Task<bool> TryClaim() = 0;
};

class RandomShopItemController final : public IRandomShopItemController, public dependency_injection::IDisposable {
public:
    static constexpr const char* SinkName = "random_shop_offer";
    static constexpr const char* FaucetName = "random_shop_offer";

    RandomShopItemController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                             std::shared_ptr<ads::IRewardedAd> rewardedAd);
    RandomShopItemController(const RandomShopItemController&) = delete;
    RandomShopItemController& operator=(const RandomShopItemController&) = delete;

    const std::optional<RandomShopItemConfig>& Config() const override { return config_; }
    const rx::ReadOnlyProperty<int32_t>& PurchasesLeft() const override { return purchasesLeft_; }
    const rx::ReadOnlyProperty<bool>& CanClaim() const override { return canClaim_; }
    tasks::Task<bool> TryClaim() override;

    void OnSpawned(RandomShopItemConfig config, int32_t purchasesLeft,
                   std::function<void(RandomShopItemController&)> returnToPool);
    // Back to the pool, without a configuration.
    void Dispose() override;

private:
    void Claim();
    void UpdateCanClaim();

    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<ads::IRewardedAd> rewardedAd_;
    std::optional<RandomShopItemConfig> config_;
    rx::Property<int32_t> purchasesLeft_{0};
    rx::Property<bool> canClaim_{false};
    std::function<void(RandomShopItemController&)> returnToPool_;
    // Counts the offers this controller has shown, so that a claim finishing after an ad knows its offer.
    uint64_t spawnGeneration_ = 0;
    rx::Subscription inventoryChanges_;
};

}  // namespace px::random_shop
