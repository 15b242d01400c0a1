/*
 * Keeps the shop's views in step with the option, requirement and reward objects behind them. Each
 * SetUp here drops the subscriptions to the previous object before it subscribes to the new one,
 * so a view can be handed another object later. From then on changes arrive through callbacks,
 * which switch nodes, rewrite amounts or start countdowns. Taps travel the other way: OnEnabled
 * listens to the button and Purchase awaits the offer's answer. Granted rewards end in
 * ShowRewardIcons, which needs both a controller and a laid-out node.
 */
#include "game/presentation/shop/shop_offer_presenters.h"

#include <cmath>
#include <utility>

#include "common/ui/text/numeric_abbreviation.h"
#include "core/text/culture.h"
#include "engine/ui/rect_transform.h"

namespace px::presentation::shop {

namespace {

// An empty reference is skipped, so a tile may leave out views it has no use for, as the daily
// gift tile does with `isUnavailableObject`.
void Show(const scene::Ref<scene::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Switches the view's whole node, so its text goes with it.
void Show(const scene::Ref<ui_kit::TimeSpanView>& view, bool shown) {
    if (view) view->GetNode().SetActive(shown);
}

}  // namespace

std::optional<Vec2> CentreOf(const scene::Node& node) {
    const auto* rect = node.Get<ui::RectTransform>();
    // A node without a RectTransform has no centre either, and its callers then start no icons.
    if (rect == nullptr) return std::nullopt;
    const auto pixels = rect->PixelRect();
    if (!pixels) return std::nullopt;
    return pixels->Center();
}

// The new offer and option are stored before anything is subscribed, so a callback or a tap finds
// the new pair and not the old one.
void ShopOfferPurchaseOptionPresenter::SetUp(px::shop::ShopOfferPtr offer, px::shop::ReadOnlyOptionPtr option) {
    offer_ = std::move(offer);
    option_ = std::move(option);
    optionSubscriptions_.Clear();
    optionSubscriptions_ += option_->CanBeFulfilled().Subscribe([this](bool value) { OnCanBeFulfilledChanged(value); });
    optionSubscriptions_ += option_->IsAvailable().Subscribe([this](bool value) { OnIsAvailableChanged(value); });
    // Must follow the Clear above: the currency presenters add their own subscriptions to the same
    // bag in this call, and a later Clear would drop them.
    OnPurchaseOptionChanged(option_);
}

// Listens only while the component is enabled, as OnDisabled disposes `clicks_`. The handler reads
// the offer and option at the time of the tap, so SetUp may come before or after this.
void ShopOfferPurchaseOptionPresenter::OnEnabled() {
    if (!settings_.button) return;
    clicks_ = settings_.button->OnClick().Subscribe([this](const rx::Unit&) {
        if (isProcessingPurchaseClicked_ || !offer_ || !option_) return;
        StartRoutine(&ShopOfferPurchaseOptionPresenter::Purchase, this, offer_, option_).Forget();
    });
}

// Takes both pointers by value, so the coroutine keeps the tapped pair alive and buys that pair
// even if SetUp replaces the members while it waits.
tasks::Task<> ShopOfferPurchaseOptionPresenter::Purchase(px::shop::ShopOfferPtr offer,
                                                         px::shop::ReadOnlyOptionPtr option) {
    isProcessingPurchaseClicked_ = true;
    // A destructor resets the flag on every way out of the coroutine, an exception from
    // TryPurchase included; a plain assignment after the await would be skipped by a throw and
    // leave the button dead.
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{isProcessingPurchaseClicked_};
    const px::shop::PurchaseResult result = co_await offer->TryPurchase(std::move(option));
    if (!result.isSuccess) HandleUnsuccessfulPurchase(result.failureReason);
}

void ShopOfferIntCurrencyPurchaseOptionPresenter::UpdateText() {
    if (!Option()) return;
    int32_t owned = Option()->OnCurrencyAmountChanged().Value();
    for (const auto& icons : FlyingIconsPresenters()) {
        // Each presenter's amount is cut on its own: 100 owned with 7.9 and 2.5 in flight shows
        // 100 - 7 - 2 = 91, where cutting the sum of 10.4 would give 90.
        if (icons) owned -= static_cast<int32_t>(std::trunc(icons->TotalOutstandingAmount().Value()));
    }
    // The palette is judged by this reduced amount as well, so 91 shown against a price of 95
    // gives the inactive face although 100 are owned.
    Present(owned);
}

void ShopOfferFloatCurrencyPurchaseOptionPresenter::UpdateText() {
    if (!Option()) return;
    float owned = Option()->OnCurrencyAmountChanged().Value();
    for (const auto& icons : FlyingIconsPresenters()) {
        // With the same 100 owned and 7.9 and 2.5 in flight this shows about 89.6.
        if (icons) owned -= icons->TotalOutstandingAmount().Value();
    }
    Present(owned);
}

void DailyPurchaseOptionRequirementPresenter::SetUp(
    const std::shared_ptr<px::shop::DailyPurchaseOptionRequirement>& requirement) {
    subscriptions_.Clear();
    subscriptions_ += requirement->IsFulfilled().Subscribe([this](bool fulfilled) {
        Show(settings_.isAvailableObject, fulfilled);
        Show(settings_.isUnavailableObject, !fulfilled);
        Show(settings_.timeUntilAvailableText, !fulfilled);
        // An unset asset and an asset holding null both end as null here; the nodes still switch,
        // and only the time is left unwritten.
        const auto clock = settings_.timeProvider ? settings_.timeProvider.Value() : nullptr;
        if (!fulfilled && settings_.timeUntilAvailableText && clock) {
            settings_.timeUntilAvailableText->SetTimespan(clock->GetTimeUntilMidnight());
        }
    });
}

void LimitedPurchaseOptionRequirementPresenter::SetUp(
    const std::shared_ptr<px::shop::LimitedTimePurchaseOptionRequirement>& requirement) {
    subscriptions_.Clear();
    // Read once and captured by value, so a deadline that moves later is not followed until the
    // next SetUp.
    const DateTimeOffset end = requirement->TimestampUntilNotAvailable();
    subscriptions_ += requirement->IsFulfilled().Subscribe([this, end](bool fulfilled) {
        Show(settings_.timeUntilNotAvailableText, fulfilled);
        const auto clock = settings_.timeProvider ? settings_.timeProvider.Value() : nullptr;
        if (fulfilled && settings_.timeUntilNotAvailableText && clock) {
            settings_.timeUntilNotAvailableText->SetTimespan(time_provider::calendar::Between(clock->GetNow(), end));
        }
    });
}

void TimedPurchaseOptionRequirementPresenter::SetUp(
    const std::shared_ptr<px::shop::TimedPurchaseOptionRequirement>& requirement) {
    subscriptions_.Clear();
    // The callback is stored with the requirement's own subscription; a strong pointer in it would
    // let the requirement keep itself alive.
    const std::weak_ptr<px::shop::TimedPurchaseOptionRequirement> weak = requirement;
    subscriptions_ += requirement->IsFulfilled().Subscribe([this, weak](bool fulfilled) {
        Show(settings_.isAvailableObject, fulfilled);
        Show(settings_.timeUntilAvailableText, !fulfilled);
        const auto clock = settings_.timeProvider ? settings_.timeProvider.Value() : nullptr;
        const auto live = weak.lock();
        if (!fulfilled && settings_.timeUntilAvailableText && clock && live) {
            // The next time is read in each callback, unlike the fixed deadline of the limited
            // requirement, because every use can start a new cool-down.
            settings_.timeUntilAvailableText->SetTimespan(
                time_provider::calendar::Between(clock->GetNow(), live->NextAvailableTimestamp().Value()));
        }
    });
}

void ShowRewardIcons(const FlyingIconsAsset& flyingIcons, const scene::Node& from, inventory::InventoryItem item) {
    const auto icons = flyingIcons ? flyingIcons.Value() : nullptr;
    const auto centre = CentreOf(from);
    if (icons && centre) icons->Show(*centre, item, std::nullopt, std::nullopt);
}

std::string ShopOfferIntCurrencyPurchaseRewardPresenter::CurrencyToString(const int32_t& amount) const {
    return ui_kit::ToAbbreviatedCurrencyString(amount, 0, text::Culture::Current());
}

void ShopOfferIntCurrencyPurchaseRewardPresenter::OnRewardGranted(const std::string& currencyId,
                                                                  const int32_t& amount) {
    ShowRewardIcons(FlyingIcons(), GetNode(), inventory::StackableInventoryItem<int32_t>(currencyId, amount));
}

std::string ShopOfferFloatCurrencyPurchaseRewardPresenter::CurrencyToString(const float& amount) const {
    return ui_kit::ToAbbreviatedCurrencyString(amount, 0, text::Culture::Current());
}

void ShopOfferFloatCurrencyPurchaseRewardPresenter::OnRewardGranted(const std::string& currencyId,
                                                                    const float& amount) {
    // Cuts towards zero: 12.9 is sent as 12 and 0.6 as 0.
    ShowRewardIcons(FlyingIcons(), GetNode(),
                    inventory::StackableInventoryItem<int32_t>(currencyId, static_cast<int32_t>(std::trunc(amount))));
}

// The base is built first and takes over `settings`, so the two amount views must read their parts
// through GetSettings(); the parameter has been moved from by then.
ShopOfferFirstPurchaseIntCurrencyRewardPresenter::ShopOfferFirstPurchaseIntCurrencyRewardPresenter(Settings settings)
    : ShopOfferFirstPurchaseCurrencyRewardPresenter(std::move(settings)),
      reward_(GetSettings().rewardText),
      withoutBonus_(GetSettings().rewardWithoutBonusText) {}

void ShopOfferFirstPurchaseIntCurrencyRewardPresenter::OnRewardGranted(const Reward& reward, const int32_t& amount) {
    ShowRewardIcons(GetSettings().flyingIconsController, GetNode(),
                    inventory::StackableInventoryItem<int32_t>(reward.CurrencyId(), amount));
}

// Runs on a change of the amount or of the flag, and reads both afresh so that the order of the
// two does not matter.
void ShopOfferFirstPurchaseIntCurrencyRewardPresenter::UpdateView(const Reward& reward) {
    const bool bonus = reward.IsFirstPurchaseBonusActive().Value();
    reward_.Present(reward.CurrencyId(), reward.Amount().Value());
    if (bonus) {
        // Amount() includes the bonus while it is active: 200 with a bonus of 100 shows 200 and,
        // beside it, 100.
        withoutBonus_.Present(reward.CurrencyId(), reward.Amount().Value() - reward.FirstPurchaseBonusAmount());
    } else {
        // Without this the smaller number from an earlier call would stay bound to its label.
        withoutBonus_.Clear();
    }
}

}  // namespace px::presentation::shop
