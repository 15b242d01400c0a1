/*
 * Groups three reactive assets so that they can be passed round together and also listed as
 * binding observers. Each is created with the struct, so a default-made one holds no null
 * pointers, and copies of the struct share the same assets.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/reactive_assets/reactive_asset.h"
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"

namespace px::presentation::claimable_missions {

using ChainAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<px::claimable_missions::IClaimableMissionCollectionController>>;

// What the mission widget shows: the chain, and the services its rewards are drawn and flown with.
struct ClaimableMissionAssets {
    std::shared_ptr<ChainAsset> chain = std::make_shared<ChainAsset>();
    std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons =
        std::make_shared<flying_icons::FlyingIconsControllerReactiveAsset>();
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
};

// The list shares ownership of the struct's own assets rather than copying them. It is written out
// by hand, so an asset added to the struct is absent here until it is named too.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(
    const ClaimableMissionAssets& assets) {
    return {assets.chain, assets.flyingIcons, assets.presentationProvider};
}

}  // namespace px::presentation::claimable_missions
