#pragma once

#include <memory>
#include <vector>

#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/domain/purchase_confirmation/purchase_confirmation_pop_up_controller.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::presentation::shop {

using ConfirmationControllerPtr = std::shared_ptr<purchase_confirmation::IPurchaseConfirmationPopUpController>;

// The confirm-or-cancel pop-up: its title, the cost, and the rewards one line each or the reward text instead.
// The values are read once for each controller it receives; its buttons confirm and cancel.
class PurchaseConfirmationPopUpPresenter final
    : public views::ReactiveAssetReferenceComponent<ConfirmationControllerPtr> {
public:
    struct Settings {
        ModelSettings model;
        std::vector<scene::Ref<ui::Button>> confirmButtons;
        std::vector<scene::Ref<ui::Button>> cancelButtons;
        inventory::presentation::InventoryItemAmountPresenter::Settings costPresenter;
        // One "{sprite} {amount}" line per reward.
        scene::Ref<ui_kit::TextView> rewardsText;
        scene::Ref<scene::Node> rewardContainer;
        scene::Ref<ui_kit::TextView> otherRewardText;
        scene::Ref<ui_kit::TextView> titleText;
    };
    explicit PurchaseConfirmationPopUpPresenter(Settings settings);

protected:
    void OnModelChanged(const ConfirmationControllerPtr& controller) override;

private:
    Settings settings_;
    inventory::presentation::InventoryItemAmountPresenter cost_;
};

// The pop-up's panel under `parent`, with its buttons "ConfirmPurchase" and "Close".
void BuildPurchaseConfirmationPopUp(
    scene::Node& parent, reactive_assets::AssetOf<ConfirmationControllerPtr> controller,
    reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemPresentationProvider>> presentationProvider);

}  // namespace px::presentation::shop
