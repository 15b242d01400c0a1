/*
 * Connects the out-of-currency pop-up to its handler in two stages. OnCreated fills in the offer
 * and the missing amount; OnEnabled wires the purchase and the close buttons to ClosePopUp, and
 * OnDisabled drops those subscriptions. With no handler, both setup steps do nothing.
 */
#include "game/presentation/shop/out_of_currency_offer_pop_up_handler_presenter.h"

namespace px::presentation::shop {

using inventory::InsufficientAmountHandlerOutcome;

OfferPopUpHandlerPtr OutOfCurrencyOfferPopUpHandlerPresenter::Handler() const {
    // An unset asset reference is treated like an empty one: both give null, which the callers
    // check.
    return settings_.outOfCurrencyOfferPopUpHandler ? settings_.outOfCurrencyOfferPopUpHandler.Value() : nullptr;
}

void OutOfCurrencyOfferPopUpHandlerPresenter::OnCreated() {
    const OfferPopUpHandlerPtr handler = Handler();
    if (!handler) return;
    if (settings_.shopOfferPresenter) settings_.shopOfferPresenter->Model().Set(handler->ShopOfferController());
    if (settings_.missingAmountText) settings_.missingAmountText->Set(handler->MissingAmountText());
}

void OutOfCurrencyOfferPopUpHandlerPresenter::OnEnabled() {
    // Clearing first keeps a repeated enable from subscribing twice, which would call ClosePopUp
    // twice for one click.
    enabledSubscriptions_.Clear();
    const OfferPopUpHandlerPtr handler = Handler();
    if (!handler) return;
    // Weak, so that a pop-up left open never keeps a torn-down handler alive.
    const std::weak_ptr<px::shop::IInsufficientAmountOfferPopUpHandler> weak = handler;
    // Captures only the weak handler, not the presenter; once the handler is gone, a click or
    // purchase does nothing.
    const auto close = [weak](InsufficientAmountHandlerOutcome outcome) {
        if (const auto live = weak.lock()) live->ClosePopUp(outcome);
    };
    // A handler may have no offer; the pop-up can then still be closed by its buttons, with the
    // outcome None.
    if (const px::shop::ShopOfferPtr& offer = handler->ShopOfferController()) {
        enabledSubscriptions_ += offer->OnPurchased().Subscribe([close](const px::shop::ReadOnlyOptionPtr&) {
            close(InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency);
        });
    }
    for (const auto& button : settings_.closeButtons) {
        if (!button) continue;
        enabledSubscriptions_ +=
            button->OnClick().Subscribe([close](const rx::Unit&) { close(InsufficientAmountHandlerOutcome::None); });
    }
}

void OutOfCurrencyOfferPopUpHandlerPresenter::OnDisabled() {
    enabledSubscriptions_.Clear();
}

}  // namespace px::presentation::shop
