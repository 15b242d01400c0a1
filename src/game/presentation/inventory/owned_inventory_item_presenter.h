#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/big_numbers/big_double.h"
#include "common/flying_icons/flying_icons_presenter.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::inventory::presentation {

// What a counter shows of an owned amount while icons worth `outstanding` still fly towards it. Nothing in flight
// leaves the amount exactly as it is. An int stack's icons carry whole amounts, so its outstanding worth is
// rounded to the nearest whole number first: a float residue of the icons' shares never takes a count one below.
float AmountShown(int32_t owned, float outstanding);
float AmountShown(float owned, float outstanding);
BigDouble AmountShown(const BigDouble& owned, float outstanding);

// The amount the player owns of one item id (the model), live, less the worth of the reward icons still flying
// towards this counter. An id the inventory does not hold shows empty texts and logs a warning.
class OwnedInventoryItemPresenter final : public views::ReactiveAssetReferenceComponent<std::string> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<IInventoryItemCollection>> inventory;
        InventoryItemAmountPresenter::Settings presenter;
        // May be left empty: then nothing is taken off.
        scene::Ref<flying_icons::FlyingIconsPresenter> flyingIconsPresenter;
    };

    explicit OwnedInventoryItemPresenter(Settings settings);

protected:
    void OnModelChanged(const std::string& itemId) override;

private:
    template <StackAmount T>
    void PresentOwned(IInventoryItemCollection& inventory, const std::string& itemId);

    reactive_assets::AssetOf<std::shared_ptr<IInventoryItemCollection>> inventory_;
    scene::Ref<flying_icons::FlyingIconsPresenter> flyingIconsPresenter_;
    // Last, so that its subscriptions end before what they read.
    InventoryItemAmountPresenter presenter_;
};

}  // namespace px::inventory::presentation
