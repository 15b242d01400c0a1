#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/reactive_assets/typed_reactive_assets.h"
#include "common/scene_management/scene_loader.h"
#include "common/signal_bus/signal_bus.h"
#include "game/domain/level_upgrades/level_upgrade_clicked_signal.h"
#include "game/domain/level_upgrades/level_upgrade_level_controller.h"
#include "game/domain/level_upgrades/level_upgrade_level_stat_text_provider.h"
#include "game/domain/level_upgrades/level_upgrade_unlockable_provider.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/presentation/heroes/hero_assets.h"

namespace px::presentation::ship_detail {

inline constexpr std::string_view ShipDetailPopUpName = "s_ShipDetailPopUp";
inline constexpr std::string_view ResearchShipId = "Researchship";
inline constexpr std::string_view SanctuaryShipId = "SanctuaryBuilding";

template <typename T>
using Slot = std::shared_ptr<reactive_assets::ReactiveAsset<T>>;

template <typename T>
Slot<T> MakeSlot(std::string_view id = {}) {
    return std::make_shared<reactive_assets::ReactiveAsset<T>>(
        typename reactive_assets::ReactiveAsset<T>::Settings{.id = std::string(id)});
}

using level_upgrades::LevelUpgradeClickedSignal;

// Publishes the button into the anchor while the view shows the tutorial's first upgrade, and empties the anchor
// when the view that filled it shows another upgrade or none (an empty id).
inline void PublishFirstUpgradeAnchor(const std::shared_ptr<reactive_assets::SceneNodeReactiveAsset>& anchor,
                                      const Slot<std::string>& firstUpgradeId, std::string_view upgradeId,
                                      scene::Node* button) {
    if (!anchor || !button) return;
    if (!upgradeId.empty() && firstUpgradeId && firstUpgradeId->Value() == upgradeId) {
        anchor->SetValue(scene::Ref(*button));
    } else if (anchor->Value().Get() == button) {
        anchor->SetValue({});
    }
}

// The services the ship detail pop-up and the build panel show; the container writes each into the slot whose Id
// is its binding key (all default keys but the pop-up's own loader).
struct ShipDetailAssets {
    Slot<std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>> detailController =
        MakeSlot<std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>>();
    // Every ship by id: the research ship and the sanctuary are found in it, and the pop-up has as many upgrade
    // slots as the ship with the most upgrades needs.
    Slot<std::shared_ptr<px::ships::BuildingsById>> ships = MakeSlot<std::shared_ptr<px::ships::BuildingsById>>();
    Slot<std::shared_ptr<inventory::IInventoryItemCollection>> inventory =
        MakeSlot<std::shared_ptr<inventory::IInventoryItemCollection>>();
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    Slot<std::shared_ptr<level_upgrades::ILevelUpgradeUnlockableProvider>> unlockableProvider =
        MakeSlot<std::shared_ptr<level_upgrades::ILevelUpgradeUnlockableProvider>>();
    Slot<std::shared_ptr<level_upgrades::ILevelUpgradeLevelController>> levelController =
        MakeSlot<std::shared_ptr<level_upgrades::ILevelUpgradeLevelController>>();
    std::shared_ptr<level_upgrades::LevelUpgradeLevelStatTextProviderReactiveAsset> statTextProvider =
        std::make_shared<level_upgrades::LevelUpgradeLevelStatTextProviderReactiveAsset>();
    std::shared_ptr<overlay_text::OverlayTextControllerReactiveAsset> overlayText =
        std::make_shared<overlay_text::OverlayTextControllerReactiveAsset>();
    Slot<std::shared_ptr<signal_bus::ISignalBus>> signalBus = MakeSlot<std::shared_ptr<signal_bus::ISignalBus>>();
    // The tutorial's first upgrade, and the anchors its pointers point at: that upgrade's button among the
    // upgrades and its buy button. The anchors are filled by the views, not by start-up.
    Slot<std::string> firstUpgradeId = MakeSlot<std::string>("FirstUpgradeId");
    std::shared_ptr<reactive_assets::SceneNodeReactiveAsset> firstUpgradeButtonAnchor =
        std::make_shared<reactive_assets::SceneNodeReactiveAsset>();
    std::shared_ptr<reactive_assets::SceneNodeReactiveAsset> firstUpgradeBuyButtonAnchor =
        std::make_shared<reactive_assets::SceneNodeReactiveAsset>();
    // The pop-up's own loader, for its close button.
    Slot<std::shared_ptr<scene_management::ISceneLoader>> popUpLoader =
        MakeSlot<std::shared_ptr<scene_management::ISceneLoader>>(ShipDetailPopUpName);
    // The crew tab's heroes.
    heroes::HeroAssets heroes;
};

// Every slot, for the start-up runner's reactive assets.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> BindingObservers(
    const ShipDetailAssets& assets) {
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> all = {
        assets.detailController,   assets.ships,           assets.inventory,        assets.presentationProvider,
        assets.unlockableProvider, assets.levelController, assets.statTextProvider, assets.overlayText,
        assets.signalBus,          assets.popUpLoader,     assets.firstUpgradeId};
    for (auto& slot : heroes::BindingObservers(assets.heroes)) all.push_back(std::move(slot));
    return all;
}

}  // namespace px::presentation::ship_detail
