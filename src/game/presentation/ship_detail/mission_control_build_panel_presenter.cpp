/*
 * Ties the shard balance to the build panel: each amount the inventory reports recomputes the bar,
 * the text and the button's palette, while a click asks the ship to unlock itself.
 */
#include "game/presentation/ship_detail/mission_control_build_panel_presenter.h"

#include "common/scene_management/scene_management_extensions.h"

namespace px::presentation::ship_detail {

void MissionControlBuildPanelPresenter::OnModelChanged(const std::shared_ptr<px::ships::IBuilding>& ship) {
    if (auto* button = settings_.buildButton.Get()) {
        // A shortage leaves the ship locked and shows nothing.
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this,
                                                                                    [ship] { ship->TryUnlock(); });
    }
    // Without an inventory the build button still works, but the progress views are not updated.
    const auto& inventory = settings_.inventory ? settings_.inventory->Value() : nullptr;
    if (!inventory) return;
    // Holds the ship weakly, so this subscription does not keep it alive; an amount arriving after
    // its end is ignored.
    ModelSubscriptions() += inventory->GetStackableItemAmount<BigDouble>("shards").Subscribe(
        [this, weak = std::weak_ptr(ship)](const BigDouble& held) {
            if (auto live = weak.lock()) UpdateView(*live, held);
        });
}

void MissionControlBuildPanelPresenter::UpdateView(const px::ships::IBuilding& ship, const BigDouble& held) {
    const BigDouble& cost = ship.Config().shardUnlockCost.Amount();
    // Divided as BigDouble and narrowed afterwards: 50 shards of 200 give 0.25.
    if (auto* bar = settings_.buildProgress.Get()) bar->SetValue(static_cast<float>((held / cost).ToDouble()));
    if (auto* text = settings_.buildProgressText.Get()) {
        text->Set(held, 0);
        text->Set(cost, 1);
    }
    // Holding exactly the price is enough.
    settings_.buildButtonPalette.SetActive(cost <= held);
}

}  // namespace px::presentation::ship_detail
