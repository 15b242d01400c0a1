#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/big_numbers/big_double.h"
#include "common/inventory/insufficient_amount_handler.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "core/rx/property.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/task.h"
#include "core/text/culture.h"
#include "core/text/number_format.h"
#include "game/domain/shop/shop_offer_controller.h"

namespace px::shop {

// What the out-of-currency pop-up reads and how it closes.
class IInsufficientAmountOfferPopUpHandler {
public:
    virtual ~IInsufficientAmountOfferPopUpHandler() = default;
    // The offer and the missing amount of the last request.
    virtual const ShopOfferPtr& ShopOfferController() const = 0;
    virtual const std::string& MissingAmountText() const = 0;
    // Closes the pop-up and completes the pending request with the outcome; a request already completed keeps
    // its first outcome.
    virtual void ClosePopUp(inventory::InsufficientAmountHandlerOutcome outcome) = 0;
};

using InsufficientAmountOfferPopUpHandlerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IInsufficientAmountOfferPopUpHandler>>;

// The place of one shop offer.
struct ShopOfferPlace {
    std::string categoryId;
    int32_t indexInCategory = 0;
};

// Offers the player a shop offer sized to what they miss and waits until they buy it (AcquiredEnoughCurrency) or
// close the pop-up (None). The offer is the one of the smallest amount greater than the missing amount, or the
// one of the largest amount when none is greater.
template <inventory::StackAmount T>
class InsufficientAmountOfferPopUpHandler final : public inventory::IInsufficientAmountHandler<T>,
                                                  public IInsufficientAmountOfferPopUpHandler {
public:
    using ShopControllerValue = std::shared_ptr<const rx::ReadOnlyProperty<std::shared_ptr<IShopController>>>;

    // culture: the device's regional format, for the missing amount's text.
    InsufficientAmountOfferPopUpHandler(std::map<T, ShopOfferPlace> sortedShopOfferIds,
                                        ShopControllerValue shopController,
                                        std::shared_ptr<scene_management::ISceneLoader> offerPopUpSceneLoader,
                                        text::Culture culture = text::Culture::Invariant())
        : sortedShopOfferIds_(std::move(sortedShopOfferIds)),
          shopController_(std::move(shopController)),
          offerPopUpSceneLoader_(std::move(offerPopUpSceneLoader)),
          culture_(std::move(culture)) {}
    InsufficientAmountOfferPopUpHandler(std::map<T, ShopOfferPlace> sortedShopOfferIds,
                                        std::shared_ptr<ShopController> shopController,
                                        std::shared_ptr<scene_management::ISceneLoader> offerPopUpSceneLoader,
                                        text::Culture culture = text::Culture::Invariant())
        : InsufficientAmountOfferPopUpHandler(
              std::move(sortedShopOfferIds),
              std::make_shared<const rx::Property<std::shared_ptr<IShopController>>>(std::move(shopController)),
              std::move(offerPopUpSceneLoader), std::move(culture)) {}

    // Throws std::out_of_range, opening nothing, for an empty table or a place the shop lacks. A request made
    // while the pop-up is open completes the earlier one with None and shows the new offer.
    tasks::Task<inventory::InsufficientAmountHandlerOutcome> Handle(T missingAmount) override {
        if (sortedShopOfferIds_.empty()) throw std::out_of_range("The out-of-currency offer table is empty");
        auto chosen = sortedShopOfferIds_.upper_bound(missingAmount);
        if (chosen == sortedShopOfferIds_.end()) --chosen;
        const std::shared_ptr<IShopController>& shop = shopController_->Value();
        if (!shop) throw std::out_of_range("No shop for the out-of-currency offer");
        shopOfferController_ = FindOffer(*shop, chosen->second.categoryId, chosen->second.indexInCategory);
        missingAmountText_ = TextOf(missingAmount);
        if (taskCompletionSource_)
            taskCompletionSource_->TrySetResult(inventory::InsufficientAmountHandlerOutcome::None);
        offerPopUpSceneLoader_->Load();
        taskCompletionSource_.emplace();
        return taskCompletionSource_->GetTask();
    }

    const ShopOfferPtr& ShopOfferController() const override { return shopOfferController_; }
    const std::string& MissingAmountText() const override { return missingAmountText_; }

    void ClosePopUp(inventory::InsufficientAmountHandlerOutcome outcome) override {
        offerPopUpSceneLoader_->Unload();
        if (taskCompletionSource_) taskCompletionSource_->TrySetResult(outcome);
    }

private:
    std::string TextOf(const T& amount) const {
        if constexpr (std::same_as<T, BigDouble>) {
            return amount.ToString(culture_);
        } else if constexpr (std::same_as<T, float>) {
            return text::FormatNumber(amount, "", culture_);
        } else {
            return std::to_string(amount);
        }
    }

    std::map<T, ShopOfferPlace> sortedShopOfferIds_;
    ShopControllerValue shopController_;
    std::shared_ptr<scene_management::ISceneLoader> offerPopUpSceneLoader_;
    text::Culture culture_;
    ShopOfferPtr shopOfferController_;
    std::string missingAmountText_;
    std::optional<tasks::CompletionSource<inventory::InsufficientAmountHandlerOutcome>> taskCompletionSource_;
};

}  // namespace px::shop
