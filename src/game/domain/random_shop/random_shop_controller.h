#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ads/rewarded_ad.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "game/domain/live_ops_events/live_ops_event_controller.h"
#include "game/domain/random_shop/random_shop_config.h"
#include "game/domain/random_shop/random_shop_item_controller.h"

namespace px::random_shop {

// A changing selection of offers: after a fresh draw the guaranteed items, the other places filled by a weighted
// draw without replacement. The player redraws for a cost, or a few times per cycle after an ad. Offers exist
// from construction and are redrawn at every cycle restart whether or not the window is open; views show them
// only while the schedule is active.
class IRandomShopController : public live_ops_events::ILiveOpsEventController {
public:
    virtual const RandomShopConfig& Config() const = 0;
    // In list order.
    virtual const std::vector<std::shared_ptr<IRandomShopItemController>>& Items() const = 0;
    // Once after every redraw and every clearing of the offers.
    virtual rx::Observable<rx::Unit> OnItemsChanged() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& CanAffordReroll() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& CanRerollWithAd() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& RerollsWithAdCount() const = 0;
    // Pays the reroll cost and redraws; nothing when it cannot be paid.
    virtual void Reroll() = 0;
    virtual tasks::Task<bool> TryRerollWithAd() = 0;
};

// The shop whose event was enabled last.
using RandomShopControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IRandomShopController>>;

// A saved offer: the item and its claims left.
struct SavedRandomShopItem {
    std::string id;
    int32_t purchasesLeft = 0;
};

class RandomShopController final : public IRandomShopController,
                                   public std::enable_shared_from_this<RandomShopController> {
public:
    static constexpr const char* RerollSinkName = "random_shop_reroll";

    // Restores the saved offers whose items still exist, in saved order; with none restored, draws afresh.
    RandomShopController(RandomShopConfig config, std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                         std::shared_ptr<ads::IRewardedAd> rewardedAd,
                         const std::shared_ptr<RandomShopControllerReactiveAsset>& activeController,
                         int32_t rerollsWithAdCount, const std::vector<SavedRandomShopItem>& savedItems);
    RandomShopController(const RandomShopController&) = delete;
    RandomShopController& operator=(const RandomShopController&) = delete;
    ~RandomShopController() override;

    const rx::ReadOnlyProperty<bool>& IsNotificationActive() const override { return noNotification_; }
    bool ShowInDefaultEventsUI() const override { return false; }
    const std::string& Title() const override { return title_; }
    const std::string& Icon() const override { return icon_; }
    void OnEventEnable() override;
    void OnEventRestarted() override;
    void OnEventDisable() override;
    void OpenEvent() override {}

    const RandomShopConfig& Config() const override { return config_; }
    const std::vector<std::shared_ptr<IRandomShopItemController>>& Items() const override { return items_; }
    rx::Observable<rx::Unit> OnItemsChanged() const override { return onItemsChanged_.AsObservable(); }
    const rx::ReadOnlyProperty<bool>& CanAffordReroll() const override { return canAffordReroll_; }
    const rx::ReadOnlyProperty<bool>& CanRerollWithAd() const override { return canRerollWithAd_; }
    const rx::ReadOnlyProperty<int32_t>& RerollsWithAdCount() const override { return rerollsWithAdCount_; }
    void Reroll() override;
    tasks::Task<bool> TryRerollWithAd() override;

    // Redraws every offer. A reroll draws from all items by weight; a fresh draw first offers every guaranteed
    // item, whatever the item amount says, and draws the rest from the others.
    void SpawnAllItems(bool isReroll);

private:
    void ClearItems();
    void Spawn(const RandomShopItemConfig& item, int32_t purchasesLeft);

    RandomShopConfig config_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<ads::IRewardedAd> rewardedAd_;
    // Weak: the slot holds this shop once its event is enabled.
    std::weak_ptr<RandomShopControllerReactiveAsset> activeController_;
    std::string title_ = "Black Market";
    std::string icon_;
    rx::Property<bool> noNotification_{false};
    rx::Property<bool> canAffordReroll_{false};
    rx::Property<int32_t> rerollsWithAdCount_;
    rx::Property<bool> canRerollWithAd_{false};
    std::vector<std::shared_ptr<IRandomShopItemController>> items_;
    std::vector<std::shared_ptr<RandomShopItemController>> itemPool_;
    std::vector<std::shared_ptr<RandomShopItemController>> live_;
    rx::Subject<> onItemsChanged_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::random_shop
