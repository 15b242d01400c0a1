#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/page_scene_controller.h"
#include "common/scene_management/scene_loader.h"
#include "common/time_provider/time_provider.h"
#include "core/collections/insertion_ordered_map.h"
#include "game/domain/ids/scene_ids.h"
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_upgrade.h"

namespace px::presentation::explore {

// Every stat property by id, in the order the stats were made (as start-up binds them).
using StatPropertiesById =
    InsertionOrderedMap<std::string, std::shared_ptr<processing_pipelines::IProcessingPipelineStatProperty>>;

template <typename T>
using Slot = std::shared_ptr<reactive_assets::ReactiveAsset<T>>;

template <typename T>
Slot<T> MakeSlot(std::string_view id = {}) {
    return std::make_shared<reactive_assets::ReactiveAsset<T>>(
        typename reactive_assets::ReactiveAsset<T>::Settings{.id = std::string(id)});
}

using ChainPtr = std::shared_ptr<px::space_exploration::ISpaceExplorationMissionCollectionController>;
using RocketPtr = std::shared_ptr<px::space_exploration::ISpaceExplorationMissionRocket>;
using UpgradesPtr = std::shared_ptr<px::space_exploration::RocketUpgradesById>;
using UpgradePtr = std::shared_ptr<px::space_exploration::ISpaceExplorationMissionRocketUpgrade>;
using MissionPtr = px::space_exploration::MissionPtr;

// What the exploration page and its skip-timer pop-up show; the container fills each slot whose type and Id match
// a binding (all under the default key but the pop-up's own loader). The selected mission is the page's own.
struct SpaceExplorationAssets {
    Slot<ChainPtr> chain = MakeSlot<ChainPtr>();
    Slot<RocketPtr> rocket = MakeSlot<RocketPtr>();
    Slot<UpgradesPtr> upgrades = MakeSlot<UpgradesPtr>();
    Slot<std::shared_ptr<StatPropertiesById>> stats = MakeSlot<std::shared_ptr<StatPropertiesById>>();
    Slot<std::shared_ptr<time_provider::ITimeProvider>> timeProvider =
        MakeSlot<std::shared_ptr<time_provider::ITimeProvider>>();
    Slot<std::shared_ptr<inventory::IInventoryItemCollection>> inventory =
        MakeSlot<std::shared_ptr<inventory::IInventoryItemCollection>>();
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons =
        std::make_shared<flying_icons::FlyingIconsControllerReactiveAsset>();
    std::shared_ptr<overlay_text::OverlayTextControllerReactiveAsset> overlayText =
        std::make_shared<overlay_text::OverlayTextControllerReactiveAsset>();
    Slot<std::shared_ptr<scene_management::IPageSceneController>> pageSceneController =
        MakeSlot<std::shared_ptr<scene_management::IPageSceneController>>();
    Slot<std::shared_ptr<scene_management::ISceneLoader>> skipPopUpLoader =
        MakeSlot<std::shared_ptr<scene_management::ISceneLoader>>(
            ids::SceneIds::PopUps::SkipMissionTimerAdPlacementPopUp);
    // The mission whose marker was tapped last; the skip-timer pop-up acts on it.
    std::shared_ptr<px::space_exploration::SpaceExplorationMissionControllerReactiveAsset> selectedMission =
        std::make_shared<px::space_exploration::SpaceExplorationMissionControllerReactiveAsset>();
};

// The slots the container fills, for the start-up runner (the selected mission is not among them).
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(
    const SpaceExplorationAssets& assets) {
    return {assets.chain,
            assets.rocket,
            assets.upgrades,
            assets.stats,
            assets.timeProvider,
            assets.inventory,
            assets.presentationProvider,
            assets.flyingIcons,
            assets.overlayText,
            assets.pageSceneController,
            assets.skipPopUpLoader};
}

}  // namespace px::presentation::explore
