/*
 * Runs purchases for single offers and gathers the offers into a shop. An offer maps the read-only
 * option it is handed back to the payable one, awaits payment, then the rewards, and finally
 * raises its two events. The shop indexes offers by category and index and merges their purchase
 * events into one stream.
 */
#include "game/domain/shop/shop_offer_controller.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/tasks/when.h"

namespace px::shop {

ShopOfferController::ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                                         int32_t indexInCategory, std::vector<std::shared_ptr<IPurchaseReward>> rewards,
                                         const std::vector<std::shared_ptr<IPurchaseOption>>& options)
    : id_(std::move(id)),
      displayTitle_(std::move(displayTitle)),
      categoryId_(std::move(categoryId)),
      indexInCategory_(indexInCategory),
      rewards_(std::move(rewards)) {
    for (const auto& reward : rewards_) readOnlyRewards_.push_back(reward);
    for (const auto& option : options) {
        readOnlyOptions_.push_back(option);
        // The raw pointer key stays valid because the entry's value owns the option. An option
        // given twice is listed twice but mapped once.
        optionMap_.emplace(option.get(), option);
    }
}

std::string ShopOfferController::GetDefaultId(std::string_view categoryId, int32_t indexInCategory) {
    // "SpecialOffers" with 2 gives "SpecialOffers_2".
    return fmt::format("{}_{}", categoryId, indexInCategory);
}

tasks::Task<PurchaseResult> ShopOfferController::TryPurchase(ReadOnlyOptionPtr option) {
    const auto found = optionMap_.find(option.get());
    if (found == optionMap_.end()) {
        return tasks::Task<PurchaseResult>::FromException(
            std::make_exception_ptr(std::invalid_argument("The option is not one of this offer's")));
    }
    return Purchase(this, std::move(option), found->second);
}

// The controller is held by plain pointer across the awaits, so it must outlive the task. The
// options are taken by value and live in the coroutine itself.
tasks::Task<PurchaseResult> ShopOfferController::Purchase(ShopOfferController* self, ReadOnlyOptionPtr readOnly,
                                                          std::shared_ptr<IPurchaseOption> option) {
    PurchaseResult result = co_await option->TryFulfill();
    if (!result.isSuccess) co_return result;
    // Every reward starts before any is awaited.
    std::vector<tasks::Task<>> grants;
    grants.reserve(self->rewards_.size());
    for (const auto& reward : self->rewards_) grants.push_back(reward->GrantReward());
    co_await tasks::WhenAll(grants);
    // Raised only after all grants have finished, so listeners find the rewards already granted.
    self->purchased_.OnNext(readOnly);
    self->purchasedObservable_.OnNext(readOnly);
    co_return result;
}

ShopController::ShopController(const std::vector<ShopOfferPtr>& offers) : all_(offers) {
    for (const ShopOfferPtr& offer : offers) {
        if (offer->CategoryId().empty()) throw std::invalid_argument("An offer has no category");
        OffersByIndex* category = offers_.Find(offer->CategoryId());
        if (category == nullptr) {
            // The map holds its own OffersByIndex, so the pointer to fill is looked up again after
            // the insert.
            offers_.TryAdd(offer->CategoryId(), OffersByIndex());
            category = offers_.Find(offer->CategoryId());
        }
        // An index must be unique within its category only; two categories may both have an offer
        // 0.
        if (!category->TryAdd(offer->IndexInCategory(), offer)) {
            throw std::invalid_argument(
                fmt::format("An item with the same key has already been added. Key: {}", offer->IndexInCategory()));
        }
    }
}

rx::Observable<ShopOfferPurchase> ShopController::OnShopOfferPurchased() const {
    // The stream captures a copy of the offer list, so it does not depend on the ShopController
    // staying alive. Each subscriber gets its own set of subscriptions to the offers.
    return rx::Observable<ShopOfferPurchase>([offers = all_](rx::Observer<ShopOfferPurchase> observer) {
        auto down = std::make_shared<rx::Observer<ShopOfferPurchase>>(std::move(observer));
        auto bag = std::make_shared<rx::SubscriptionBag>();
        for (const ShopOfferPtr& offer : offers) {
            // A shared pointer here would form a cycle, since the offer's subject would hold a
            // callback that holds the offer.
            const std::weak_ptr<ShopOfferController> weak = offer;
            *bag += offer->OnPurchased().Subscribe([down, weak](const ReadOnlyOptionPtr& option) {
                if (auto live = weak.lock()) down->OnNext({live, option});
            });
        }
        return rx::Subscription([bag] { bag->Clear(); });
    });
}

// The reference points into the shop's own map, so it must not be used after the shop is gone.
const ShopOfferPtr& FindOffer(const IShopController& shop, std::string_view categoryId, int32_t indexInCategory) {
    const OffersByIndex* category = shop.ShopOffersByCategoryId().Find(std::string(categoryId));
    if (category == nullptr) throw std::out_of_range(fmt::format("The shop has no category {}", categoryId));
    const ShopOfferPtr* offer = category->Find(indexInCategory);
    if (offer == nullptr) {
        throw std::out_of_range(fmt::format("The shop has no offer {} in {}", indexInCategory, categoryId));
    }
    return *offer;
}

}  // namespace px::shop
