#pragma once

#include <memory>
#include <string>
#include <typeinfo>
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

// A currency option's button: its price and the held amount of the price currency. The held amount leaves out
// what is still flying towards its counter, so a gain shows as its icons land while a payment shows at once. A
// refused payment is told by the inventory itself ("Not enough ...").
template <inventory::StackAmount T>
class ShopOfferCurrencyPurchaseOptionPresenter : public ShopOfferPurchaseOptionPresenter {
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

protected:
    explicit ShopOfferCurrencyPurchaseOptionPresenter(Settings settings)
        : ShopOfferPurchaseOptionPresenter(std::move(settings.base)),
          flyingIconsPresenters_(std::move(settings.flyingIconsPresenters)),
          cost_(std::move(settings.costPresenter)),
          owned_(std::move(settings.ownedPriceCurrencyPresenter)),
          palette_(std::move(settings.palette)) {}

    // Throws std::bad_cast for an option of another kind.
    void OnPurchaseOptionChanged(const px::shop::ReadOnlyOptionPtr& option) override {
        option_ = std::dynamic_pointer_cast<px::shop::CurrencyPurchaseOption<T>>(option);
        if (!option_) throw std::bad_cast();
        OptionSubscriptions() += option_->OnCurrencyAmountChanged().Subscribe([this](const T&) { UpdateText(); });
        for (const auto& icons : flyingIconsPresenters_) {
            if (icons) {
                OptionSubscriptions() += icons->TotalOutstandingAmount().Subscribe([this](float) { UpdateText(); });
            }
        }
    }
    void HandleUnsuccessfulPurchase(const std::string&) override {}

    virtual void UpdateText() = 0;

    const std::shared_ptr<px::shop::CurrencyPurchaseOption<T>>& Option() const { return option_; }
    const std::vector<scene::Ref<flying_icons::FlyingIconsPresenter>>& FlyingIconsPresenters() const {
        return flyingIconsPresenters_;
    }
    // Shows the owned amount and the price, and lights the button while the one pays the other.
    void Present(const T& owned) {
        owned_.Present(option_->CurrencyId(), owned);
        cost_.Present(option_->CurrencyId(), option_->Price());
        palette_.SetActive(owned >= option_->Price());
    }

private:
    std::vector<scene::Ref<flying_icons::FlyingIconsPresenter>> flyingIconsPresenters_;
    inventory::presentation::InventoryItemAmountPresenter cost_;
    inventory::presentation::InventoryItemAmountPresenter owned_;
    ui_kit::ButtonColorPaletteSwitcher palette_;
    std::shared_ptr<px::shop::CurrencyPurchaseOption<T>> option_;
};

// An int price: each flying-icons presenter's outstanding amount is cut to a whole number before it is left out.
class ShopOfferIntCurrencyPurchaseOptionPresenter final : public ShopOfferCurrencyPurchaseOptionPresenter<int32_t> {
public:
    explicit ShopOfferIntCurrencyPurchaseOptionPresenter(Settings settings)
        : ShopOfferCurrencyPurchaseOptionPresenter(std::move(settings)) {}

protected:
    void UpdateText() override;
};

// A float price: the outstanding amounts are left out as they are.
class ShopOfferFloatCurrencyPurchaseOptionPresenter final : public ShopOfferCurrencyPurchaseOptionPresenter<float> {
public:
    explicit ShopOfferFloatCurrencyPurchaseOptionPresenter(Settings settings)
        : ShopOfferCurrencyPurchaseOptionPresenter(std::move(settings)) {}

protected:
    void UpdateText() override;
};

// The view of one requirement of an option; its tile hands it the requirement.
template <typename TRequirement>
class PurchaseOptionRequirementsPresenter : public scene::Component {
public:
    virtual void SetUp(const std::shared_ptr<TRequirement>& requirement) = 0;
};

// The once-a-day requirement: `isAvailableObject` while fulfilled; otherwise `isUnavailableObject` and the time to
// the next local midnight.
class DailyPurchaseOptionRequirementPresenter final
    : public PurchaseOptionRequirementsPresenter<px::shop::DailyPurchaseOptionRequirement> {
public:
    struct Settings {
        scene::Ref<scene::Node> isAvailableObject;
        scene::Ref<scene::Node> isUnavailableObject;
        scene::Ref<ui_kit::TimeSpanView> timeUntilAvailableText;
        TimeProviderAsset timeProvider;
    };
    explicit DailyPurchaseOptionRequirementPresenter(Settings settings) : settings_(std::move(settings)) {}

    void SetUp(const std::shared_ptr<px::shop::DailyPurchaseOptionRequirement>& requirement) override;

protected:
    void OnDestroyed() override { subscriptions_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

// A deadline: its time left while it is fulfilled, nothing after.
class LimitedPurchaseOptionRequirementPresenter final
    : public PurchaseOptionRequirementsPresenter<px::shop::LimitedTimePurchaseOptionRequirement> {
public:
    struct Settings {
        scene::Ref<ui_kit::TimeSpanView> timeUntilNotAvailableText;
        TimeProviderAsset timeProvider;
    };
    explicit LimitedPurchaseOptionRequirementPresenter(Settings settings) : settings_(std::move(settings)) {}

    void SetUp(const std::shared_ptr<px::shop::LimitedTimePurchaseOptionRequirement>& requirement) override;

protected:
    void OnDestroyed() override { subscriptions_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

// A cool-down: `isAvailableObject` while fulfilled, otherwise the time until it is again.
class TimedPurchaseOptionRequirementPresenter final
    : public PurchaseOptionRequirementsPresenter<px::shop::TimedPurchaseOptionRequirement> {
public:
    struct Settings {
        scene::Ref<scene::Node> isAvailableObject;
        scene::Ref<ui_kit::TimeSpanView> timeUntilAvailableText;
        TimeProviderAsset timeProvider;
    };
    explicit TimedPurchaseOptionRequirementPresenter(Settings settings) : settings_(std::move(settings)) {}

    void SetUp(const std::shared_ptr<px::shop::TimedPurchaseOptionRequirement>& requirement) override;

protected:
    void OnDestroyed() override { subscriptions_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

// The view of one reward of an offer; its tile hands it the reward.
template <typename TReward>
class ShopOfferRewardPresenter : public scene::Component {
public:
    virtual void SetUp(const std::shared_ptr<TReward>& reward) = 0;
};

// Sends a granted amount's icons flying from the node's centre, when there is a controller and the node is laid
// out.
void ShowRewardIcons(const FlyingIconsAsset& flyingIcons, const scene::Node& from, inventory::InventoryItem item);

// A currency reward: its currency and amount, following the amount; each grant is handed to OnRewardGranted.
template <inventory::StackAmount TCurrency>
class ShopOfferCurrencyPurchaseRewardPresenter
    : public ShopOfferRewardPresenter<px::shop::CurrencyPurchaseReward<TCurrency>> {
public:
    struct Settings {
        inventory::presentation::InventoryItemAmountPresenter::Settings rewardPresenter;
        FlyingIconsAsset flyingIconsController;
    };

    void SetUp(const std::shared_ptr<px::shop::CurrencyPurchaseReward<TCurrency>>& reward) override {
        subscriptions_.Clear();
        reward_.Present(reward->CurrencyId(), reward->Amount().AsObservable());
        subscriptions_ += reward->OnRewardGranted().Subscribe(
            [this, id = reward->CurrencyId()](const TCurrency& amount) { OnRewardGranted(id, amount); });
    }

    // The amount as a short text ("950", "12.3k").
    virtual std::string CurrencyToString(const TCurrency& amount) const = 0;

protected:
    explicit ShopOfferCurrencyPurchaseRewardPresenter(Settings settings)
        : flyingIcons_(std::move(settings.flyingIconsController)), reward_(std::move(settings.rewardPresenter)) {}

    virtual void OnRewardGranted(const std::string&, const TCurrency&) {}
    void OnDestroyed() override {
        reward_.Clear();
        subscriptions_.Clear();
    }

    const FlyingIconsAsset& FlyingIcons() const { return flyingIcons_; }

private:
    FlyingIconsAsset flyingIcons_;
    inventory::presentation::InventoryItemAmountPresenter reward_;
    rx::SubscriptionBag subscriptions_;
};

// An int currency reward, whose grants fly from the view.
class ShopOfferIntCurrencyPurchaseRewardPresenter final : public ShopOfferCurrencyPurchaseRewardPresenter<int32_t> {
public:
    explicit ShopOfferIntCurrencyPurchaseRewardPresenter(Settings settings)
        : ShopOfferCurrencyPurchaseRewardPresenter(std::move(settings)) {}

    std::string CurrencyToString(const int32_t& amount) const override;

protected:
    void OnRewardGranted(const std::string& currencyId, const int32_t& amount) override;
};

// A float currency reward, whose grants fly from the view as whole icons (the amount cut to an integer).
class ShopOfferFloatCurrencyPurchaseRewardPresenter final : public ShopOfferCurrencyPurchaseRewardPresenter<float> {
public:
    explicit ShopOfferFloatCurrencyPurchaseRewardPresenter(Settings settings)
        : ShopOfferCurrencyPurchaseRewardPresenter(std::move(settings)) {}

    std::string CurrencyToString(const float& amount) const override;

protected:
    void OnRewardGranted(const std::string& currencyId, const float& amount) override;
};

// A currency reward with its first-purchase bonus: UpdateView redraws on every amount and flag; the bonus objects
// show while the bonus is on, the others while it is not; each grant is handed to OnRewardGranted.
template <inventory::StackAmount TCurrency>
class ShopOfferFirstPurchaseCurrencyRewardPresenter
    : public ShopOfferRewardPresenter<px::shop::FirstPurchaseCurrencyPurchaseReward<TCurrency>> {
public:
    using Reward = px::shop::FirstPurchaseCurrencyPurchaseReward<TCurrency>;
    struct Settings {
        inventory::presentation::InventoryItemAmountPresenter::Settings rewardText;
        inventory::presentation::InventoryItemAmountPresenter::Settings rewardWithoutBonusText;
        std::vector<scene::Ref<scene::Node>> isFirstPurchaseBonusAvailableObjects;
        std::vector<scene::Ref<scene::Node>> isFirstPurchaseBonusNotAvailableObjects;
        FlyingIconsAsset flyingIconsController;
    };

    void SetUp(const std::shared_ptr<Reward>& reward) override {
        subscriptions_.Clear();
        const std::weak_ptr<Reward> weak = reward;
        const auto redraw = [this, weak] {
            if (const auto live = weak.lock()) UpdateView(*live);
        };
        subscriptions_ += reward->Amount().Subscribe([redraw](const TCurrency&) { redraw(); });
        subscriptions_ += reward->IsFirstPurchaseBonusActive().Subscribe([this, redraw](bool active) {
            for (const auto& node : settings_.isFirstPurchaseBonusAvailableObjects)
                if (node) node->SetActive(active);
            for (const auto& node : settings_.isFirstPurchaseBonusNotAvailableObjects)
                if (node) node->SetActive(!active);
            redraw();
        });
        subscriptions_ += reward->OnRewardGranted().Subscribe([this, weak](const TCurrency& amount) {
            if (const auto live = weak.lock()) OnRewardGranted(*live, amount);
        });
    }

protected:
    explicit ShopOfferFirstPurchaseCurrencyRewardPresenter(Settings settings) : settings_(std::move(settings)) {}

    virtual void OnRewardGranted(const Reward&, const TCurrency&) {}
    virtual void UpdateView(const Reward&) {}
    void OnDestroyed() override { subscriptions_.Clear(); }

    const Settings& GetSettings() const { return settings_; }

private:
    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

// A pack of int currency: while the bonus is on, the amount with it and, struck apart, the amount without.
class ShopOfferFirstPurchaseIntCurrencyRewardPresenter final
    : public ShopOfferFirstPurchaseCurrencyRewardPresenter<int32_t> {
public:
    explicit ShopOfferFirstPurchaseIntCurrencyRewardPresenter(Settings settings);

protected:
    void OnRewardGranted(const Reward& reward, const int32_t& amount) override;
    void UpdateView(const Reward& reward) override;

private:
    inventory::presentation::InventoryItemAmountPresenter reward_;
    inventory::presentation::InventoryItemAmountPresenter withoutBonus_;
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
