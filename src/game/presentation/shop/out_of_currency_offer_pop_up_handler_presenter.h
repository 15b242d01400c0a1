#pragma once

#include <memory>
#include <vector>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/domain/shop/insufficient_amount_offer_pop_up_handler.h"

namespace px::presentation::shop {

using OfferPopUpHandlerPtr = std::shared_ptr<px::shop::IInsufficientAmountOfferPopUpHandler>;

// The out-of-currency pop-up: shows the offer and the missing amount of the handler's request each time the
// scene is loaded; buying the offer closes it as acquired, a close button as not.
class OutOfCurrencyOfferPopUpHandlerPresenter final : public scene::Component {
public:
    struct Settings {
        reactive_assets::AssetOf<OfferPopUpHandlerPtr> outOfCurrencyOfferPopUpHandler;
        scene::Ref<views::ReactiveAssetReferenceComponent<px::shop::ShopOfferPtr>> shopOfferPresenter;
        scene::Ref<ui_kit::TextView> missingAmountText;
        std::vector<scene::Ref<ui::Button>> closeButtons;
    };
    explicit OutOfCurrencyOfferPopUpHandlerPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    OfferPopUpHandlerPtr Handler() const;

    Settings settings_;
    // Includes the purchase listener of the offer shown.
    rx::SubscriptionBag enabledSubscriptions_;
};

}  // namespace px::presentation::shop
