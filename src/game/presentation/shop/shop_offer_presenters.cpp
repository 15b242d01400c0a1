#include "game/presentation/shop/shop_offer_presenters.h"

#include <cmath>
#include <utility>

#include "engine/ui/rect_transform.h"

namespace px::presentation::shop {

namespace {

void Show(const scene::Ref<scene::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void Show(const scene::Ref<ui_kit::TimeSpanView>& view, bool shown) {
    if (view) view->GetNode().SetActive(shown);
}

}  // namespace

std::optional<Vec2> CentreOf(const scene::Node& node) {
    const auto* rect = node.Get<ui::RectTransform>();
    if (rect == nullptr) return std::nullopt;
    const auto pixels = rect->PixelRect();
    if (!pixels) return std::nullopt;
    return pixels->Center();
}

void ShopOfferPurchaseOptionPresenter::SetUp(px::shop::ShopOfferPtr offer, px::shop::ReadOnlyOptionPtr option) {
    offer_ = std::move(offer);
    option_ = std::move(option);
    optionSubscriptions_.Clear();
    optionSubscriptions_ += option_->CanBeFulfilled().Subscribe([this](bool value) { OnCanBeFulfilledChanged(value); });
    optionSubscriptions_ += option_->IsAvailable().Subscribe([this](bool value) { OnIsAvailableChanged(value); });
    OnPurchaseOptionChanged(option_);
}

void ShopOfferPurchaseOptionPresenter::OnEnabled() {
    if (!settings_.button) return;
    clicks_ = settings_.button->OnClick().Subscribe([this](const rx::Unit&) {
        if (isProcessingPurchaseClicked_ || !offer_ || !option_) return;
        StartRoutine(&ShopOfferPurchaseOptionPresenter::Purchase, this, offer_, option_).Forget();
    });
}

tasks::Task<> ShopOfferPurchaseOptionPresenter::Purchase(px::shop::ShopOfferPtr offer,
                                                         px::shop::ReadOnlyOptionPtr option) {
    isProcessingPurchaseClicked_ = true;
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{isProcessingPurchaseClicked_};
    const px::shop::PurchaseResult result = co_await offer->TryPurchase(std::move(option));
    if (!result.isSuccess) HandleUnsuccessfulPurchase(result.failureReason);
}

ShopOfferIntCurrencyPurchaseOptionPresenter::ShopOfferIntCurrencyPurchaseOptionPresenter(Settings settings)
    : ShopOfferPurchaseOptionPresenter(std::move(settings.base)),
      flyingIconsPresenters_(std::move(settings.flyingIconsPresenters)),
      cost_(std::move(settings.costPresenter)),
      owned_(std::move(settings.ownedPriceCurrencyPresenter)),
      palette_(std::move(settings.palette)) {}

void ShopOfferIntCurrencyPurchaseOptionPresenter::OnPurchaseOptionChanged(const px::shop::ReadOnlyOptionPtr& option) {
    option_ = std::dynamic_pointer_cast<px::shop::CurrencyPurchaseOption<int32_t>>(option);
    if (!option_) throw std::bad_cast();
    OptionSubscriptions() += option_->OnCurrencyAmountChanged().Subscribe([this](int32_t) { UpdateText(); });
    for (const auto& icons : flyingIconsPresenters_) {
        if (icons) OptionSubscriptions() += icons->TotalOutstandingAmount().Subscribe([this](float) { UpdateText(); });
    }
}

void ShopOfferIntCurrencyPurchaseOptionPresenter::UpdateText() {
    if (!option_) return;
    int32_t owned = option_->OnCurrencyAmountChanged().Value();
    for (const auto& icons : flyingIconsPresenters_) {
        if (icons) owned -= static_cast<int32_t>(std::trunc(icons->TotalOutstandingAmount().Value()));
    }
    owned_.Present(option_->CurrencyId(), owned);
    cost_.Present(option_->CurrencyId(), option_->Price());
    palette_.SetActive(owned >= option_->Price());
}

void DailyPurchaseOptionRequirementPresenter::SetUp(
    const std::shared_ptr<px::shop::DailyPurchaseOptionRequirement>& requirement) {
    subscriptions_.Clear();
    subscriptions_ += requirement->IsFulfilled().Subscribe([this](bool fulfilled) {
        Show(settings_.isAvailableObject, fulfilled);
        Show(settings_.isUnavailableObject, !fulfilled);
        Show(settings_.timeUntilAvailableText, !fulfilled);
        const auto clock = settings_.timeProvider ? settings_.timeProvider.Value() : nullptr;
        if (!fulfilled && settings_.timeUntilAvailableText && clock) {
            settings_.timeUntilAvailableText->SetTimespan(clock->GetTimeUntilMidnight());
        }
    });
}

void LimitedPurchaseOptionRequirementPresenter::SetUp(
    const std::shared_ptr<px::shop::LimitedTimePurchaseOptionRequirement>& requirement) {
    subscriptions_.Clear();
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
    const std::weak_ptr<px::shop::TimedPurchaseOptionRequirement> weak = requirement;
    subscriptions_ += requirement->IsFulfilled().Subscribe([this, weak](bool fulfilled) {
        Show(settings_.isAvailableObject, fulfilled);
        Show(settings_.timeUntilAvailableText, !fulfilled);
        const auto clock = settings_.timeProvider ? settings_.timeProvider.Value() : nullptr;
        const auto live = weak.lock();
        if (!fulfilled && settings_.timeUntilAvailableText && clock && live) {
            settings_.timeUntilAvailableText->SetTimespan(
                time_provider::calendar::Between(clock->GetNow(), live->NextAvailableTimestamp().Value()));
        }
    });
}

ShopOfferFirstPurchaseIntCurrencyRewardPresenter::ShopOfferFirstPurchaseIntCurrencyRewardPresenter(Settings settings)
    : settings_(std::move(settings)), reward_(settings_.rewardText), withoutBonus_(settings_.rewardWithoutBonusText) {}

void ShopOfferFirstPurchaseIntCurrencyRewardPresenter::SetUp(
    const std::shared_ptr<px::shop::FirstPurchaseIntPurchaseReward>& reward) {
    subscriptions_.Clear();
    const std::weak_ptr<px::shop::FirstPurchaseIntPurchaseReward> weak = reward;
    const auto redraw = [this, weak] {
        if (const auto live = weak.lock()) UpdateView(*live);
    };
    subscriptions_ += reward->Amount().Subscribe([redraw](int32_t) { redraw(); });
    subscriptions_ += reward->IsFirstPurchaseBonusActive().Subscribe([this, redraw](bool active) {
        for (const auto& node : settings_.isFirstPurchaseBonusAvailableObjects) Show(node, active);
        for (const auto& node : settings_.isFirstPurchaseBonusNotAvailableObjects) Show(node, !active);
        redraw();
    });
    subscriptions_ += reward->OnRewardGranted().Subscribe([this, id = reward->CurrencyId()](int32_t amount) {
        const auto icons = settings_.flyingIconsController ? settings_.flyingIconsController.Value() : nullptr;
        const auto from = CentreOf(GetNode());
        if (icons && from) {
            icons->Show(*from, inventory::InventoryItem(inventory::StackableInventoryItem<int32_t>(id, amount)),
                        std::nullopt, std::nullopt);
        }
    });
}

void ShopOfferFirstPurchaseIntCurrencyRewardPresenter::UpdateView(
    const px::shop::FirstPurchaseIntPurchaseReward& reward) {
    const bool bonus = reward.IsFirstPurchaseBonusActive().Value();
    reward_.Present(reward.CurrencyId(), reward.Amount().Value());
    if (bonus) {
        withoutBonus_.Present(reward.CurrencyId(), reward.Amount().Value() - reward.FirstPurchaseBonusAmount());
    } else {
        withoutBonus_.Clear();
    }
}

}  // namespace px::presentation::shop
