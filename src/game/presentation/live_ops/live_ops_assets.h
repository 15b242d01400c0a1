#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "common/scene_management/scene_loader.h"
#include "game/domain/energy/energy_system.h"
#include "game/domain/ids/scene_ids.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"
#include "game/presentation/live_ops/lucky_draw_page_presenter.h"

namespace px::presentation::live_ops {

inline constexpr std::string_view LiveOpsPopUpSceneName = "s_LiveOpsPopUp";

using PopUpSceneControllerAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::PopUpSceneController>>;

// The live values the live-operations scenes share with start-up. Only a start-up with live operations fills the
// first five; the rest are the game's shared slots.
struct LiveOpsAssets {
    // The board the draw page shows: opening a board puts it here.
    std::shared_ptr<lucky_draw::LuckyDrawControllerReactiveAsset> luckyDraw =
        std::make_shared<lucky_draw::LuckyDrawControllerReactiveAsset>();
    std::shared_ptr<live_ops_events::LiveOpsEventCollectionControllerReactiveAsset> events =
        std::make_shared<live_ops_events::LiveOpsEventCollectionControllerReactiveAsset>();
    std::shared_ptr<px::energy::EnergySystemReactiveAsset> energy =
        std::make_shared<px::energy::EnergySystemReactiveAsset>();
    std::shared_ptr<SceneLoaderAsset> luckyDrawPage = std::make_shared<SceneLoaderAsset>(
        SceneLoaderAsset::Settings{.id = std::string(ids::SceneIds::Pages::LuckyDrawPage)});
    std::shared_ptr<SceneLoaderAsset> popUp =
        std::make_shared<SceneLoaderAsset>(SceneLoaderAsset::Settings{.id = std::string(LiveOpsPopUpSceneName)});

    std::shared_ptr<PopUpSceneControllerAsset> popUpSceneController;
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider;
    std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons;
};

// The slots above that belong to live operations (not the shared ones), for the start-up runner.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(
    const LiveOpsAssets& assets) {
    return {assets.luckyDraw, assets.events, assets.energy, assets.luckyDrawPage, assets.popUp};
}

}  // namespace px::presentation::live_ops
