/*
 * Binds the shop's offers to the views of their tiles. Each OnModelChanged receives the shop,
 * looks up its offers by category and index, fills the views, and puts whatever must stay live
 * into ModelSubscriptions. Those callbacks capture the presenter or its settings through `this`,
 * so the subscriptions must not outlive it. Unset view references are skipped, while a missing
 * offer, or a missing entry fetched with at(), throws. In the special offers category, index 1 is
 * the starter pack and the sequential offers start at 2.
 */
#include "game/presentation/shop/shop_tile_presenters.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "core/rx/frame_streams.h"
#include "game/domain/shop/shop_config.h"
#include "game/presentation/navigation/navigation_bar_buttons.h"

namespace px::presentation::shop {

namespace {

using Categories = px::shop::ShopIds::OfferCategories;

constexpr std::string_view HardCurrency = "hard-currency";

// Reads the current values once and subscribes to nothing, so callers have to run it again when an
// option changes.
bool AllOptionsAvailable(const px::shop::ShopOfferController& offer) {
    for (const auto& option : offer.PurchaseOptions()) {
        if (!option->IsAvailable().Value()) return false;
    }
    return true;
}

// typeid on a reference to a polymorphic object gives the dynamic type, so the message names the
// concrete reward; the spelling of that name depends on the toolchain.
[[noreturn]] void NotSupported(const px::shop::IReadOnlyPurchaseReward& reward) {
    throw std::logic_error(std::string("Reward type ") + typeid(reward).name() +
                           " is not supported in ResourceExchangeShopOfferPresenter.");
}

// The title needs no provider and is set first; without a provider or a contents view the contents
// text keeps what it had.
void PresentContents(const SpecialOfferContents& view, const px::shop::ShopOfferController& offer) {
    if (view.titleText) view.titleText->Set(offer.DisplayTitle());
    const auto provider = view.presentationProvider ? view.presentationProvider.Value() : nullptr;
    if (!view.contentsText || !provider) return;
    std::string lines;
    for (const auto& reward : offer.PurchaseRewards()) {
        std::string line;
        if (const auto* big = dynamic_cast<const px::shop::CurrencyPurchaseReward<BigDouble>*>(reward.get())) {
            line = provider->Present(big->CurrencyId(), "{sprite} {amount}", big->Amount().Value());
        } else if (const auto* whole = dynamic_cast<const px::shop::CurrencyPurchaseReward<int32_t>*>(reward.get())) {
            line = provider->Present(whole->CurrencyId(), "{sprite} {amount}", whole->Amount().Value());
        }
        // A reward of neither currency kind leaves the line empty. Skipping it before the
        // separator is added avoids stray gaps: with rewards A, unsupported, B the text is A,
        // three spaces, B.
        if (line.empty()) continue;
        if (!lines.empty()) lines += "   ";
        lines += line;
    }
    view.contentsText->Set(lines);
}

}  // namespace

void FreeClaimableHardCurrencyShopOfferPresenter::OnModelChanged(const ShopControllerPtr& shop) {
    const auto& offer = px::shop::FindOffer(*shop, Categories::HardCurrencyOffersCategoryId, 0);
    const auto& option = offer->PurchaseOptions().at(0);
    if (settings_.freePurchaseOptionPresenter) settings_.freePurchaseOptionPresenter->SetUp(offer, option);
    // Only the first requirement is examined, so a daily requirement placed later in the list
    // would not reach its presenter.
    if (!option->GetRequirements().empty()) {
        const auto daily =
            std::dynamic_pointer_cast<px::shop::DailyPurchaseOptionRequirement>(option->GetRequirements().front());
        if (daily && settings_.dailyRequirementPresenter) settings_.dailyRequirementPresenter->SetUp(daily);
    }
    if (!offer->PurchaseRewards().empty()) {
        const auto reward =
            std::dynamic_pointer_cast<px::shop::CurrencyPurchaseReward<int32_t>>(offer->PurchaseRewards().front());
        if (reward && settings_.rewardPresenter) settings_.rewardPresenter->SetUp(reward);
    }
    // The dot, colours, button and palette change together in one callback, so they cannot
    // disagree about whether the claim is available.
    ModelSubscriptions() += option->IsAvailable().Subscribe([this](bool available) {
        if (settings_.notificationDot) settings_.notificationDot->SetActive(available);
        for (const auto& graphic : settings_.availableColorGraphics) {
            if (graphic) graphic->SetColor(available ? settings_.availableColor : settings_.unavailableColor);
        }
        if (settings_.claimButton) settings_.claimButton->SetInteractable(available);
        settings_.claimButtonColorPaletteSwitcher.SetActive(available);
    });
}

void HardCurrencyShopOfferPresenter::OnModelChanged(const ShopControllerPtr& shop) {
    const auto& offer = px::shop::FindOffer(*shop, Categories::HardCurrencyOffersCategoryId, settings_.index);
    // An offer without rewards, or whose first reward is of another kind, leaves the reward view
    // untouched instead of throwing.
    if (offer->PurchaseRewards().empty() || !settings_.rewardPresenter) return;
    if (const auto reward =
            std::dynamic_pointer_cast<px::shop::FirstPurchaseIntPurchaseReward>(offer->PurchaseRewards().front())) {
        settings_.rewardPresenter->SetUp(reward);
    }
}

// Only the model member is moved into the base; the rest of the settings is still intact when
// settings_ takes it. reward_ is built from settings_, so settings_ must stay declared before it
// in the class. settings_.model is moved-from afterwards and should not be read.
ResourceExchangeShopOfferPresenter::ResourceExchangeShopOfferPresenter(Settings settings)
    : ShopTile(std::move(settings.model)), settings_(std::move(settings)), reward_(settings_.rewardPresenter) {}

void ResourceExchangeShopOfferPresenter::OnModelChanged(const ShopControllerPtr& shop) {
    const auto offer =
        px::shop::FindOffer(*shop, Categories::ResourceExchangeOfferCategoryId, settings_.indexInCategory);
    if (settings_.titleText) settings_.titleText->Set(offer->DisplayTitle());
    if (settings_.purchaseOptionPresenter)
        settings_.purchaseOptionPresenter->SetUp(offer, offer->PurchaseOptions().at(0));
    // Held by value because the purchase callback below captures it and runs after this method has
    // returned.
    const auto reward = offer->PurchaseRewards().at(0);
    if (const auto* big = dynamic_cast<const px::shop::CurrencyPurchaseReward<BigDouble>*>(reward.get())) {
        reward_.Present(big->CurrencyId(), big->Amount().Value());
    } else if (const auto* whole = dynamic_cast<const px::shop::CurrencyPurchaseReward<int32_t>*>(reward.get())) {
        reward_.Present(whole->CurrencyId(), whole->Amount().Value());
    } else {
        // Thrown before the subscription is made, so an unsupported reward fails when the tile is
        // set up and not at the first purchase.
        NotSupported(*reward);
    }
    ModelSubscriptions() += offer->OnPurchasedObservable().Subscribe([this,
                                                                      reward](const px::shop::ReadOnlyOptionPtr&) {
        // The amount is read again at the moment of purchase, not taken from the text drawn
        // earlier. The final branch throws, so the item is filled whenever it is dereferenced
        // below.
        std::optional<inventory::InventoryItem> item;
        if (const auto* big = dynamic_cast<const px::shop::CurrencyPurchaseReward<BigDouble>*>(reward.get())) {
            item = inventory::StackableInventoryItem<BigDouble>(big->CurrencyId(), big->Amount().Value());
        } else if (const auto* whole = dynamic_cast<const px::shop::CurrencyPurchaseReward<int32_t>*>(reward.get())) {
            item = inventory::StackableInventoryItem<int32_t>(whole->CurrencyId(), whole->Amount().Value());
        } else {
            NotSupported(*reward);
        }
        // The controller and the tile's centre are resolved per purchase; if either is absent,
        // only the animation is dropped.
        const auto icons = settings_.flyingIconsController ? settings_.flyingIconsController.Value() : nullptr;
        const auto from = CentreOf(GetNode());
        if (icons && from) icons->Show(*from, *item, std::nullopt, std::nullopt);
    });
}

void StarterPackShopOfferPresenter::OnModelChanged(const ShopControllerPtr& shop) {
    const auto& offer = px::shop::FindOffer(*shop, Categories::SpecialOffersCategoryId, 1);
    PresentContents(settings_.contents, *offer);
    const auto requirement = settings_.requirement ? settings_.requirement.Value() : nullptr;
    if (requirement && settings_.limitedPurchaseOptionRequirementPresenter) {
        settings_.limitedPurchaseOptionRequirementPresenter->SetUp(requirement);
    }
}

void SequentialSpecialOfferPresenter::OnModelChanged(const ShopControllerPtr& shop) {
    PresentContents(settings_.contents,
                    *px::shop::FindOffer(*shop, Categories::SpecialOffersCategoryId, settings_.indexInCategory));
}

void SpecialOffersCategoryPresenter::OnModelChanged(const ShopControllerPtr& shop) {
    // The frame callback holds the shop weakly, so this subscription does not keep the shop alive.
    const std::weak_ptr<px::shop::IShopController> weak = shop;
    const auto* offers = shop->ShopOffersByCategoryId().Find(std::string(Categories::SpecialOffersCategoryId));
    // Shared by the option callbacks, which set it, and the frame callback, which clears it: three
    // options changing between two frames cause one redraw.
    auto dirty = std::make_shared<bool>(false);
    if (offers != nullptr) {
        for (const auto& [index, offer] : *offers) {
            for (const auto& option : offer->PurchaseOptions()) {
                ModelSubscriptions() += option->IsAvailable().Subscribe([dirty](bool) { *dirty = true; });
            }
        }
    }
    ModelSubscriptions() += rx::EveryUpdate().Subscribe([this, weak, dirty](int64_t) {
        if (!*dirty) return;
        *dirty = false;
        if (const auto live = weak.lock()) Redraw(*live);
    });
    *dirty = false;
    // The flag is cleared just before this, so values delivered while subscribing do not cause a
    // second redraw on the next frame.
    Redraw(*shop);
}

void SpecialOffersCategoryPresenter::Redraw(const px::shop::IShopController& shop) {
    bool any = false;
    // An available offer counts towards the category even when its node is unset.
    const auto show = [&any](const scene::Ref<scene::Node>& node, const px::shop::ShopOfferController& offer) {
        const bool shown = AllOptionsAvailable(offer);
        if (node) node->SetActive(shown);
        any |= shown;
    };
    show(settings_.starterPackOfferPresenter, *px::shop::FindOffer(shop, Categories::SpecialOffersCategoryId, 1));
    for (size_t k = 0; k < settings_.sequentialSpecialOfferPresenters.size(); ++k) {
        // Position in the list maps to offer index k + 2: the first tile uses offer 2, the second
        // offer 3.
        show(settings_.sequentialSpecialOfferPresenters[k],
             *px::shop::FindOffer(shop, Categories::SpecialOffersCategoryId, static_cast<int32_t>(k + 2)));
    }
    if (settings_.categoryPresenter) settings_.categoryPresenter->SetActive(any);
}

void ShopPageNotificationDotPresenter::OnModelChanged(const ShopControllerPtr& shop) {
    const auto& offer = px::shop::FindOffer(*shop, Categories::HardCurrencyOffersCategoryId, 0);
    // The inventory is resolved once per model change, whereas the save data is looked up anew in
    // every redraw.
    const auto inventory = settings_.inventory ? settings_.inventory->Value() : nullptr;
    const auto redraw = [this, offer, inventory] {
        // A missing inventory counts as zero held, which leaves the decision to the save data:
        // with 0 held but the currency owned before, the dot still shows while the claim is
        // available.
        const int32_t held = inventory ? inventory->GetStackableItemAmount<int32_t>(HardCurrency).Value() : 0;
        const auto saveData = settings_.saveData ? settings_.saveData->Value() : nullptr;
        const bool owned = held > 0 || navigation::WasEverOwned(saveData.get(), HardCurrency);
        if (settings_.notificationDot) settings_.notificationDot->SetActive(AllOptionsAvailable(*offer) && owned);
    };
    // The delivered values are ignored and everything is reread, because the dot depends on
    // availability and ownership together.
    for (const auto& option : offer->PurchaseOptions()) {
        ModelSubscriptions() += option->IsAvailable().Subscribe([redraw](bool) { redraw(); });
    }
    if (inventory) {
        ModelSubscriptions() +=
            inventory->GetStackableItemAmount<int32_t>(HardCurrency).Subscribe([redraw](int32_t) { redraw(); });
    }
}

}  // namespace px::presentation::shop
