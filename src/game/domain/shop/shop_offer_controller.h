#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/tasks/task.h"
#include "game/domain/shop/purchase_option.h"
#include "game/domain/shop/purchase_reward.h"

namespace px::shop {

using ReadOnlyOptionPtr = std::shared_ptr<IReadOnlyPurchaseOption>;
using ReadOnlyRewardPtr = std::shared_ptr<IReadOnlyPurchaseReward>;

// One offer of the shop: its place, the rewards it grants and the options with which it can be paid. It holds no
// bought state; how often it was bought is counted by whoever listens to its purchases.
class ShopOfferController {
public:
    ShopOfferController(std::string id, std::string displayTitle, std::string categoryId, int32_t indexInCategory,
                        std::vector<std::shared_ptr<IPurchaseReward>> rewards,
                        const std::vector<std::shared_ptr<IPurchaseOption>>& options);

    // "{category}_{index}", for offers without an id of their own.
    static std::string GetDefaultId(std::string_view categoryId, int32_t indexInCategory);

    const std::string& Id() const { return id_; }
    const std::string& DisplayTitle() const { return displayTitle_; }
    void SetDisplayTitle(std::string title) { displayTitle_ = std::move(title); }
    const std::string& CategoryId() const { return categoryId_; }
    int32_t IndexInCategory() const { return indexInCategory_; }
    const std::vector<ReadOnlyRewardPtr>& PurchaseRewards() const { return readOnlyRewards_; }
    const std::vector<ReadOnlyOptionPtr>& PurchaseOptions() const { return readOnlyOptions_; }

    // Raised after each successful purchase with the option used; the shop's merged stream hears it first.
    rx::Observable<ReadOnlyOptionPtr> OnPurchased() const { return purchased_.AsObservable(); }
    // Emits just after OnPurchased.
    rx::Observable<ReadOnlyOptionPtr> OnPurchasedObservable() const { return purchasedObservable_.AsObservable(); }

    // Pays with the option, grants every reward side by side and announces the purchase. A refusal is answered
    // unchanged and grants nothing. An option of another offer fails the task with std::invalid_argument.
    tasks::Task<PurchaseResult> TryPurchase(ReadOnlyOptionPtr option);

private:
    static tasks::Task<PurchaseResult> Purchase(ShopOfferController* self, ReadOnlyOptionPtr readOnly,
                                                std::shared_ptr<IPurchaseOption> option);

    std::string id_;
    std::string displayTitle_;
    std::string categoryId_;
    int32_t indexInCategory_;
    std::vector<std::shared_ptr<IPurchaseReward>> rewards_;
    std::vector<ReadOnlyRewardPtr> readOnlyRewards_;
    std::vector<ReadOnlyOptionPtr> readOnlyOptions_;
    std::map<const IReadOnlyPurchaseOption*, std::shared_ptr<IPurchaseOption>> optionMap_;
    rx::Subject<ReadOnlyOptionPtr> purchased_;
    rx::Subject<ReadOnlyOptionPtr> purchasedObservable_;
};

using ShopOfferPtr = std::shared_ptr<ShopOfferController>;
using OffersByIndex = InsertionOrderedMap<int32_t, ShopOfferPtr>;
using OffersByCategory = InsertionOrderedMap<std::string, OffersByIndex>;

struct ShopOfferPurchase {
    ShopOfferPtr offer;
    ReadOnlyOptionPtr option;
};

// The whole shop: every offer by category and index, and the purchases of all offers in one stream.
class IShopController {
public:
    virtual ~IShopController() = default;
    // Categories in the order of their first offer; offers of a category in list order.
    virtual const OffersByCategory& ShopOffersByCategoryId() const = 0;
    // Delivered while the offer raises OnPurchased, so before its own OnPurchasedObservable.
    virtual rx::Observable<ShopOfferPurchase> OnShopOfferPurchased() const = 0;
};

class ShopController final : public IShopController {
public:
    // Throws std::invalid_argument for two offers at one place or an offer without a category.
    explicit ShopController(const std::vector<ShopOfferPtr>& offers);

    const OffersByCategory& ShopOffersByCategoryId() const override { return offers_; }
    rx::Observable<ShopOfferPurchase> OnShopOfferPurchased() const override;

private:
    std::vector<ShopOfferPtr> all_;
    OffersByCategory offers_;
};

// The offer at that place; throws std::out_of_range when the shop has none.
const ShopOfferPtr& FindOffer(const IShopController& shop, std::string_view categoryId, int32_t indexInCategory);

using ShopControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IShopController>>;

}  // namespace px::shop
