/*
 * Fills the purchase confirmation pop-up from its controller and builds the panel it runs on.
 * BuildPurchaseConfirmationPopUp creates the nodes and hands them to the presenter as settings;
 * when a controller arrives, OnModelChanged writes its texts and routes button clicks back to it.
 * The cost is shown on the confirm button itself.
 */
#include "game/presentation/shop/purchase_confirmation_pop_up_presenter.h"

#include <string>
#include <utility>

#include "engine/ui/rect_transform.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"

namespace px::presentation::shop {

namespace theme = kit::theme;
using ui::RectTransform;

// The order matters: cost_ is built from settings_, not from the parameter, which has been moved
// from by then. settings_ must therefore stay declared before cost_ in the class.
PurchaseConfirmationPopUpPresenter::PurchaseConfirmationPopUpPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      cost_(settings_.costPresenter) {}

void PurchaseConfirmationPopUpPresenter::OnModelChanged(const ConfirmationControllerPtr& controller) {
    if (settings_.titleText) settings_.titleText->Set(controller->Title().Value());
    // The click handlers hold the controller weakly, so an open pop-up's buttons do not keep it
    // alive, and clicks after it is gone are ignored.
    const std::weak_ptr<purchase_confirmation::IPurchaseConfirmationPopUpController> weak = controller;
    for (const auto& button : settings_.confirmButtons) {
        if (!button) continue;
        ModelSubscriptions() += button->OnClick().Subscribe([weak](const rx::Unit&) {
            if (const auto live = weak.lock()) live->ConfirmPurchase();
        });
    }
    for (const auto& button : settings_.cancelButtons) {
        if (!button) continue;
        ModelSubscriptions() += button->OnClick().Subscribe([weak](const rx::Unit&) {
            if (const auto live = weak.lock()) live->CancelPurchase();
        });
    }
    // With no cost, nothing is presented and the cost text stays as it was.
    if (const auto& cost = controller->Cost().Value()) cost_.Present(*cost);
    const auto& rewards = controller->Rewards().Value();
    // The reward container and the reward text are alternatives: exactly one is switched on, by
    // whether a reward list exists. A list that exists but is empty still counts, and shows the
    // container with an empty text.
    if (settings_.rewardContainer) settings_.rewardContainer->SetActive(rewards.has_value());
    if (settings_.otherRewardText) {
        settings_.otherRewardText->GetNode().SetActive(!rewards.has_value());
        if (!rewards) settings_.otherRewardText->Set(controller->RewardText().Value());
    }
    const auto provider =
        settings_.costPresenter.presentationProvider ? settings_.costPresenter.presentationProvider.Value() : nullptr;
    // The lines need the provider to format them; without one the container is shown but its text
    // is left untouched.
    if (rewards && settings_.rewardsText && provider) {
        std::string lines;
        for (const inventory::InventoryItem& reward : *rewards) {
            // The break goes before every line but the first, so two rewards give one break and no
            // trailing empty line.
            if (!lines.empty()) lines += "\n";
            lines += provider->Present(reward, "{sprite} {amount}");
        }
        settings_.rewardsText->Set(lines);
    }
}

void BuildPurchaseConfirmationPopUp(
    scene::Node& parent, reactive_assets::AssetOf<ConfirmationControllerPtr> controller,
    reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemPresentationProvider>> presentationProvider) {
    kit::PopUpParts popUp = kit::PopUp(parent, {.name = "PurchaseConfirmationPopUp", .height = 900});
    // Uses the same rectangle as the reward text below; they can share the space because the
    // presenter shows only one of them.
    scene::Node& rewards = ui::AddChild(popUp.body, "Rewards", RectTransform::Stretch(0, 360, 0, 0));
    ui::Label& list = kit::Text(rewards, {.name = "RewardList", .type = theme::Value});
    ui::Label& other = kit::Text(popUp.body, {.name = "RewardText", .rect = RectTransform::Stretch(0, 360, 0, 0)});
    // The blank label is a placeholder: the cost presenter writes the price into it through the
    // text view passed below.
    kit::ButtonParts confirm = kit::Button(popUp.body, {.name = "ConfirmPurchase",
                                                        .style = kit::ButtonStyle::Spend,
                                                        .label = " ",
                                                        .rect = RectTransform::At({0.5f, 0}, {0, 60}, {520, 150})});
    // The designated fields must follow the order in which Settings declares them. The panel's own
    // close button serves as the only cancel button, so closing the pop-up with it calls
    // CancelPurchase.
    popUp.node.Add<PurchaseConfirmationPopUpPresenter>(
        {.model = {.asset = std::move(controller)},
         .confirmButtons = {scene::Ref(confirm.button)},
         .cancelButtons = {scene::Ref(popUp.close.Get<ui::Button>())},
         .costPresenter = {.presentationProvider = std::move(presentationProvider),
                           .texts = {{.format = "{sprite} {amount}", .textView = kit::ViewOn(*confirm.label)}}},
         .rewardsText = kit::ViewOn(list),
         .rewardContainer = scene::Ref(rewards),
         .otherRewardText = kit::ViewOn(other),
         .titleText = kit::ViewOn(popUp.title)});
}

}  // namespace px::presentation::shop
