/*
 * Gathers the reactive slots through which the equipment screens receive their services and share
 * their selection. Nearly all slots are created together with the struct, so scenes can be built
 * around them before any service exists. The members are shared pointers: a copy of the struct
 * refers to the same slots, and a value written through one copy is seen through all.
 * ReactiveAssetsOf hands the slots that start-up has to fill to the binding code.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/audio/sound_fx.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/inventory/sequential_rewards_pop_up_controller.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/domain/equipment/equipment_set_completion_reward_controller.h"
#include "game/domain/equipment/equipment_set_config.h"
#include "game/presentation/pages/page_assets.h"

namespace px::presentation::equipment {

// Scene names kept as constants; the pop-up's name also serves as the id of its loader slot below.
inline constexpr std::string_view EquipmentPageName = "s_EquipmentPage";
inline constexpr std::string_view EquipmentSetDetailPopUpName = "s_EquipmentSetDetailPopUp";

// Shared ownership lets the code that fills a slot and the views that read it hold the same asset,
// with neither having to outlive the other.
template <typename T>
using Slot = std::shared_ptr<reactive_assets::ReactiveAsset<T>>;

// Creates a new asset on each call, so two slots of the same type stay independent. The id is
// copied into a string, so the view passed in need not outlive the call.
template <typename T>
Slot<T> MakeSlot(std::string_view id = {}) {
    return std::make_shared<reactive_assets::ReactiveAsset<T>>(
        typename reactive_assets::ReactiveAsset<T>::Settings{.id = std::string(id)});
}

using SetsById = std::shared_ptr<px::equipment::EquipmentSetConfigsById>;

// What the equipment page and the set pop-up show. The container writes each service into its slot; the selected
// set and item are the pages' own live values, shared by the set buttons, the pop-up and the detail panel.
struct EquipmentAssets {
    // The slot exists from the start, but the controller inside comes later, so readers should
    // react to the slot and not read it once while being built.
    std::shared_ptr<px::equipment::EquipmentItemLevelControllerReactiveAsset> levelController =
        std::make_shared<px::equipment::EquipmentItemLevelControllerReactiveAsset>();
    std::shared_ptr<px::equipment::EquipmentSetCompletionRewardControllerReactiveAsset> setCompletion =
        std::make_shared<px::equipment::EquipmentSetCompletionRewardControllerReactiveAsset>();
    // The sets in binding order.
    Slot<SetsById> sets = MakeSlot<SetsById>();
    Slot<std::shared_ptr<inventory::IInventoryItemCollection>> inventory =
        MakeSlot<std::shared_ptr<inventory::IInventoryItemCollection>>();
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    std::shared_ptr<inventory::SequentialRewardsPopUpControllerReactiveAsset> rewardsPopUp =
        std::make_shared<inventory::SequentialRewardsPopUpControllerReactiveAsset>();
    std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons =
        std::make_shared<flying_icons::FlyingIconsControllerReactiveAsset>();
    // The one slot here that is given an id. It comes from the scene name constant, so renaming
    // the pop-up there changes both together.
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> popUpLoader =
        std::make_shared<scene_management::SceneLoaderReactiveAsset>(
            scene_management::SceneLoaderReactiveAsset::Settings{.id = std::string(EquipmentSetDetailPopUpName)});
    // Declared with the page assets' own type, so this is the same kind of slot the other pages
    // can use for moving between pages.
    std::shared_ptr<pages::PageSceneControllerAsset> pageSceneController =
        std::make_shared<pages::PageSceneControllerAsset>();
    // Played with the craft burst; none plays nothing.
    std::shared_ptr<audio::SoundFXReactiveAsset> craftSound;

    // Written while the player uses the screens, not by start-up. Whoever shows a selection must
    // use this very asset: a screen given a separately made EquipmentAssets would follow a
    // different selection.
    std::shared_ptr<px::equipment::EquipmentSetConfigReactiveAsset> selectedSet =
        std::make_shared<px::equipment::EquipmentSetConfigReactiveAsset>();
    std::shared_ptr<px::equipment::EquipmentControllerReactiveAsset> selectedEquipment =
        std::make_shared<px::equipment::EquipmentControllerReactiveAsset>();
};

// The slots start-up fills, for the runner's reactive assets; the selections are not among them.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(
    const EquipmentAssets& assets) {
    // Nine slots, listed by hand. A new service slot has to be added here as well as to the
    // struct, or start-up will not fill it. The craft sound is left out too, since it is supplied
    // by whoever sets up the struct and may be null. The list shares ownership, so the slots stay
    // alive as long as it does.
    return {assets.levelController, assets.setCompletion,        assets.sets,
            assets.inventory,       assets.presentationProvider, assets.rewardsPopUp,
            assets.flyingIcons,     assets.popUpLoader,          assets.pageSceneController};
}

}  // namespace px::presentation::equipment
