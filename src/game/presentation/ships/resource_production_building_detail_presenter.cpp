/*
 * Fills the detail block for a newly set ship: the item look is read once, while the held amount
 * and the progress bar stay live through ModelSubscriptions().
 */
#include "game/presentation/ships/resource_production_building_detail_presenter.h"

namespace px::presentation::ships {

void ResourceProductionBuildingDetailPresenter::OnModelChanged(
    const std::shared_ptr<px::ships::IResourceProductionBuilding>& ship) {
    const std::string& resourceId = ship->ProductionConfig().resourceId;
    // An asset reference may be unset, so it is tested before its value is read; with no inventory
    // the item and amount are skipped, yet the progress bar still runs.
    const std::shared_ptr<inventory::IInventoryItemCollection> inventory = inventory_ ? inventory_.Value() : nullptr;
    if (inventory) {
        if (const std::optional<inventory::InventoryItem> item = inventory->GetItem(resourceId))
            resourcePresenter_.Present(*item);
    }
    if (ui_kit::TextView* owned = ownedItemPresenter_.Get()) {
        if (const auto provider = presentationProvider_ ? presentationProvider_.Value() : nullptr)
            owned->Set(provider->GetConfig(resourceId).textSpriteTag, 0);
        if (inventory) ModelSubscriptions() += owned->Set(inventory->GetStackableItemAmount<BigDouble>(resourceId), 1);
    }
    ModelSubscriptions() += ship->ProductionProgress().Subscribe([this](float progress) {
        if (kit::ProgressBarView* slider = slider_.Get()) slider->SetValue(progress);
    });
}

}  // namespace px::presentation::ships
