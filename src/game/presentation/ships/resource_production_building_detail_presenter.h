/*
 * Declares a view that joins three sources in one block: the ship set as its model, an inventory
 * and a provider of item looks. The constructor splits Settings into members and passes the
 * provider on to the nested item presenter, so one setting can serve both. Setting a ship runs
 * OnModelChanged, which fills the item and starts the live texts and bar; setting null clears the
 * item.
 */
#pragma once

#include <memory>
#include <utility>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "game/domain/ships/resource_production_building.h"
#include "game/kit/progress_bar.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::presentation::ships {

// The detail block of a resource-producing ship: the produced item, the amount held (argument 0 of the owned
// text is the item's inline icon, argument 1 the amount) and the production of the current second.
class ResourceProductionBuildingDetailPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::ships::IResourceProductionBuilding>> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemCollection>> inventory;
        reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemPresentationProvider>> presentationProvider;
        inventory::presentation::InventoryItemAmountPresenter::Settings resourcePresenter;
        scene::Ref<ui_kit::TextView> ownedItemPresenter;
        scene::Ref<kit::ProgressBarView> resourceProductionSlider;
    };
    explicit ResourceProductionBuildingDetailPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)),
          inventory_(std::move(settings.inventory)),
          presentationProvider_(std::move(settings.presentationProvider)),
          resourcePresenter_(WithProvider(std::move(settings.resourcePresenter), presentationProvider_)),
          ownedItemPresenter_(std::move(settings.ownedItemPresenter)),
          slider_(std::move(settings.resourceProductionSlider)) {}

protected:
    void OnModelChanged(const std::shared_ptr<px::ships::IResourceProductionBuilding>& ship) override;
    // Only the item presenter is cleared here; the owned text and the slider are not touched by
    // this override.
    void OnModelChangedToNull() override { resourcePresenter_.Clear(); }

private:
    // The item presenter reads the view's provider unless it was given its own.
    static inventory::presentation::InventoryItemAmountPresenter::Settings WithProvider(
        inventory::presentation::InventoryItemAmountPresenter::Settings settings,
        const reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemPresentationProvider>>& provider) {
        // A provider given in the nested settings wins; an unset one is replaced by a copy of the
        // view's reference, so the caller needs to name it just once.
        if (!settings.presentationProvider) settings.presentationProvider = provider;
        return settings;
    }

    reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemCollection>> inventory_;
    // Must stay declared above resourcePresenter_: members are initialised in declaration order,
    // and the constructor reads this one to build that presenter.
    reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemPresentationProvider>> presentationProvider_;
    inventory::presentation::InventoryItemAmountPresenter resourcePresenter_;
    scene::Ref<ui_kit::TextView> ownedItemPresenter_;
    scene::Ref<kit::ProgressBarView> slider_;
};

}  // namespace px::presentation::ships
