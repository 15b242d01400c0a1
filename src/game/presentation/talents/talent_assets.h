#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "game/domain/talents/talent_collection_controller.h"
#include "game/domain/talents/talent_controller.h"
#include "game/presentation/pages/page_assets.h"
#include "game/presentation/top_bar/top_bar_assets.h"

namespace px::presentation::talents {

inline constexpr std::string_view TalentPageName = "s_TalentPage";

// What the talent page and the talent dot show. The selected talent is the page's own: no service fills it.
struct TalentAssets {
    std::shared_ptr<px::talents::TalentCollectionControllerReactiveAsset> talents =
        std::make_shared<px::talents::TalentCollectionControllerReactiveAsset>();
    std::shared_ptr<top_bar::InventoryAsset> inventory = std::make_shared<top_bar::InventoryAsset>();
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    // The back control goes back in the page history.
    std::shared_ptr<pages::PageSceneControllerAsset> pageSceneController =
        std::make_shared<pages::PageSceneControllerAsset>();
    std::shared_ptr<px::talents::TalentControllerReactiveAsset> selectedTalent =
        std::make_shared<px::talents::TalentControllerReactiveAsset>();
};

// The slots start-up fills; not the selection.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(
    const TalentAssets& assets) {
    return {assets.talents, assets.inventory, assets.presentationProvider, assets.pageSceneController};
}

}  // namespace px::presentation::talents
