#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/flying_icons/flying_icons_presenter.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/time_provider/time_provider.h"
#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/ui/time_spans/time_span_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/domain/shop/purchase_option.h"
#include "game/domain/shop/purchase_reward.h"
#include "game/domain/shop/shop_offer_controller.h"
#include "game/domain/shop/timed_purchase_option_requirements.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::shop {

using ShopControllerPtr = std::shared_ptr<px::shop::IShopController>;
using FlyingIconsAsset = reactive_assets::AssetOf<std::shared_ptr<flying_icons::IFlyingIconsController>>;
using TimeProviderAsset = reactive_assets::AssetOf<std::shared_ptr<time_provider::ITimeProvider>>;

// The screen point at the centre of a node, where flying icons start; empty while it is not laid out.
std::optional<Vec2> CentreOf(const scene::Node& node);

// The buy button of one option: a tap asks the offer to purchase with it, one purchase at a time. The button is
// usable again once the purchase has ended, whether it answered or threw.
class ShopOfferPurchaseOptionPresenter : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Button> button;
    };

    void SetUp(px::shop::ShopOfferPtr offer, px::shop::ReadOnlyOptionPtr option);
    bool IsProcessingPurchase() const { return isProcessingPurchaseClicked_; }

protected:
    explicit ShopOfferPurchaseOptionPresenter(Settings settings) : settings_(std::move(settings)) {}

    void OnEnabled() override;
    void OnDisabled() override { clicks_.Dispose(); }
    void OnDestroyed() override { optionSubscriptions_.Clear(); }

    virtual void OnPurchaseOptionChanged(const px::shop::ReadOnlyOptionPtr& option) = 0;
    virtual void OnCanBeFulfilledChanged(bool) {}
    virtual void OnIsAvailableChanged(bool) {}
    virtual void HandleUnsuccessfulPurchase(const std::string& failureReason) = 0;

    rx::SubscriptionBag& OptionSubscriptions() { return optionSubscriptions_; }

private:
    tasks::Task<> Purchase(px::shop::ShopOfferPtr offer, px::shop::ReadOnlyOptionPtr option);

    Settings settings_;
    px::shop::ShopOfferPtr offer_;
    px::shop::ReadOnlyOptionPtr option_;
    bool isProcessingPurchaseClicked_ = false;
    rx::Subscription clicks_;
    rx::SubscriptionBag optionSubscriptions_;
};

// A free option's button: usable while the option is available.
class ShopOfferFreePurchaseOptionPresenter final : public ShopOfferPurchaseOptionPresenter {
public:
    explicit ShopOfferFreePurchaseOptionPresenter(Settings settings)
        : ShopOfferPurchaseOptionPresenter(std::move(settings)) {}

protected:
    void OnPurchaseOptionChanged(const px::shop::ReadOnlyOptionPtr&) override {}
    void HandleUnsuccessfulPurchase(const std::string&) override {}
};

// An ad option's button: a tap watches the ad and pays with it.
class ShopOfferAdPurchaseOptionPresenter final : public ShopOfferPurchaseOptionPresenter {
public:
    explicit ShopOfferAdPurchaseOptionPresenter(Settings settings)
        : ShopOfferPurchaseOptionPresenter(std::move(settings)) {}

protected:
    void OnPurchaseOptionChanged(const px::shop::ReadOnlyOptionPtr&) override {}
    void HandleUnsuccessfulPurchase(const std::string&) override {}
};

// An int currency option's button: its price and the held amount of the price currency. The held amount leaves
// out what is still flying towards its counter, so a gain shows as its icons land while a payment shows at once.
// A refused payment is told by the inventory itself ("Not enough ...").
class ShopOfferIntCurrencyPurchaseOptionPresenter final : public ShopOfferPurchaseOptionPresenter {
public:
    struct Settings {
        ShopOfferPurchaseOptionPresenter::Settings base;
        inventory::presentation::InventoryItemAmountPresenter::Settings costPresenter;
        inventory::presentation::InventoryItemAmountPresenter::Settings ownedPriceCurrencyPresenter;
        std::vector<scene::Ref<flying_icons::FlyingIconsPresenter>> flyingIconsPresenters;
        // The button's own style while the amount shown as owned pays the price, the inactive face otherwise; a tap
        // still tries, so that a short player hears why.
        ui_kit::ButtonColorPaletteSwitcher palette;
    };
    explicit ShopOfferIntCurrencyPurchaseOptionPresenter(Settings settings);

protected:
    void OnPurchaseOptionChanged(const px::shop::ReadOnlyOptionPtr& option) override;
    void HandleUnsuccessfulPurchase(const std::string&) override {}

private:
    void UpdateText();

    std::vector<scene::Ref<flying_icons::FlyingIconsPresenter>> flyingIconsPresenters_;
    inventory::presentation::InventoryItemAmountPresenter cost_;
    inventory::presentation::InventoryItemAmountPresenter owned_;
    ui_kit::ButtonColorPaletteSwitcher palette_;
    std::shared_ptr<px::shop::CurrencyPurchaseOption<int32_t>> option_;
};

// The once-a-day requirement: `isAvailableObject` while fulfilled; otherwise `isUnavailableObject` and the time to
// the next local midnight.
class DailyPurchaseOptionRequirementPresenter final : public scene::Component {
public:
    struct Settings {
        scene::Ref<scene::Node> isAvailableObject;
        scene::Ref<scene::Node> isUnavailableObject;
        scene::Ref<ui_kit::TimeSpanView> timeUntilAvailableText;
        TimeProviderAsset timeProvider;
    };
    explicit DailyPurchaseOptionRequirementPresenter(Settings settings) : settings_(std::move(settings)) {}

    void SetUp(const std::shared_ptr<px::shop::DailyPurchaseOptionRequirement>& requirement);

protected:
    void OnDestroyed() override { subscriptions_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

// A deadline: its time left while it is fulfilled, nothing after.
class LimitedPurchaseOptionRequirementPresenter final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui_kit::TimeSpanView> timeUntilNotAvailableText;
        TimeProviderAsset timeProvider;
    };
    explicit LimitedPurchaseOptionRequirementPresenter(Settings settings) : settings_(std::move(settings)) {}

    void SetUp(const std::shared_ptr<px::shop::LimitedTimePurchaseOptionRequirement>& requirement);

protected:
    void OnDestroyed() override { subscriptions_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

// A cool-down: `isAvailableObject` while fulfilled, otherwise the time until it is again.
class TimedPurchaseOptionRequirementPresenter final : public scene::Component {
public:
    struct Settings {
        scene::Ref<scene::Node> isAvailableObject;
        scene::Ref<ui_kit::TimeSpanView> timeUntilAvailableText;
        TimeProviderAsset timeProvider;
    };
    explicit TimedPurchaseOptionRequirementPresenter(Settings settings) : settings_(std::move(settings)) {}

    void SetUp(const std::shared_ptr<px::shop::TimedPurchaseOptionRequirement>& requirement);

protected:
    void OnDestroyed() override { subscriptions_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

// A currency reward: its currency and amount, following the amount; each grant sends its icons flying from here.
template <inventory::StackAmount T>
class ShopOfferCurrencyPurchaseRewardPresenter final : public scene::Component {
public:
    struct Settings {
        inventory::presentation::InventoryItemAmountPresenter::Settings rewardPresenter;
        FlyingIconsAsset flyingIconsController;
    };
    explicit ShopOfferCurrencyPurchaseRewardPresenter(Settings settings)
        : flyingIcons_(std::move(settings.flyingIconsController)), reward_(std::move(settings.rewardPresenter)) {}

    void SetUp(const std::shared_ptr<px::shop::CurrencyPurchaseReward<T>>& reward) {
        subscriptions_.Clear();
        reward_.Present(reward->CurrencyId(), reward->Amount().AsObservable());
        subscriptions_ += reward->OnRewardGranted().Subscribe(
            [this, id = reward->CurrencyId()](const T& amount) { OnRewardGranted(id, amount); });
    }

protected:
    void OnDestroyed() override {
        subscriptions_.Clear();
        reward_.Clear();
    }

private:
    void OnRewardGranted(const std::string& currencyId, const T& amount) {
        const auto icons = flyingIcons_ ? flyingIcons_.Value() : nullptr;
        const auto from = CentreOf(GetNode());
        if (!icons || !from) return;
        icons->Show(*from, inventory::InventoryItem(inventory::StackableInventoryItem<T>(currencyId, amount)),
                    std::nullopt, std::nullopt);
    }

    FlyingIconsAsset flyingIcons_;
    inventory::presentation::InventoryItemAmountPresenter reward_;
    rx::SubscriptionBag subscriptions_;
};

// A pack's contents with its first-purchase bonus: while the bonus is on, the amount with it and, struck apart,
// the amount without; the bonus objects show while it is on.
class ShopOfferFirstPurchaseIntCurrencyRewardPresenter final : public scene::Component {
public:
    struct Settings {
        inventory::presentation::InventoryItemAmountPresenter::Settings rewardText;
        inventory::presentation::InventoryItemAmountPresenter::Settings rewardWithoutBonusText;
        std::vector<scene::Ref<scene::Node>> isFirstPurchaseBonusAvailableObjects;
        std::vector<scene::Ref<scene::Node>> isFirstPurchaseBonusNotAvailableObjects;
        FlyingIconsAsset flyingIconsController;
    };
    explicit ShopOfferFirstPurchaseIntCurrencyRewardPresenter(Settings settings);

    void SetUp(const std::shared_ptr<px::shop::FirstPurchaseIntPurchaseReward>& reward);

protected:
    void OnDestroyed() override { subscriptions_.Clear(); }

private:
    void UpdateView(const px::shop::FirstPurchaseIntPurchaseReward& reward);

    Settings settings_;
    inventory::presentation::InventoryItemAmountPresenter reward_;
    inventory::presentation::InventoryItemAmountPresenter withoutBonus_;
    rx::SubscriptionBag subscriptions_;
};

// Picks one offer out of the shop when it is created and hands it to a view of that offer. A place the shop does
// not have throws std::out_of_range.
class ShopOfferPresenter final : public scene::Component {
public:
    struct Settings {
        reactive_assets::AssetOf<ShopControllerPtr> shopController;
        std::string categoryId;
        int32_t indexInCategory = 0;
        scene::Ref<views::ReactiveAssetReferenceComponent<px::shop::ShopOfferPtr>> shopOfferPresenter;
    };
    explicit ShopOfferPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnCreated() override {
        const auto shop = settings_.shopController ? settings_.shopController.Value() : nullptr;
        if (!shop || !settings_.shopOfferPresenter) return;
        settings_.shopOfferPresenter->Model().Set(
            px::shop::FindOffer(*shop, settings_.categoryId, settings_.indexInCategory));
    }

private:
    Settings settings_;
};

}  // namespace px::presentation::shop
