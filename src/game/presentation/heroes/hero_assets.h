/*
 * Gathers the shared slots through which the hero screens receive their controllers, tables and
 * scene loaders, and through which they pass the chosen hero to one another. The slot objects are
 * created together with HeroAssets, so a view can be wired to a slot before its value arrives.
 * Copies of HeroAssets point at the same slots, which lets separately built scenes see one
 * selection. BindingObservers hands the slots that come from outside to start-up.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/audio/sound_fx.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/scene_management/scene_loader.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/domain/heroes/building_modifier_hero_collection_controller.h"
#include "game/domain/heroes/building_modifier_hero_gacha_controller.h"
#include "game/domain/heroes/building_modifier_hero_rarity_config.h"
#include "game/domain/ships/building.h"

namespace px::presentation::heroes {

// These names serve twice: as ids of the loader slots below and as the names under which
// RegisterHeroScenes registers its scene builders. Using the constants in both places keeps loader
// and scene in step.
inline constexpr std::string_view HeroCollectionPageName = "s_HeroCollectionPage";
inline constexpr std::string_view HeroGachaPageName = "s_HeroGachaPage";
inline constexpr std::string_view HeroDetailPopUpName = "s_BuildingModifierHeroDetailPopUp";

using GachaControllerPtr = std::shared_ptr<px::heroes::IBuildingModifierHeroGachaController>;

// Shared ownership is what makes a copied HeroAssets refer to the same slot instead of to a
// second, separate one.
template <typename T>
using HeroSlot = std::shared_ptr<reactive_assets::ReactiveAsset<T>>;

// Creates a slot with the given id. The id is copied into a string, so the view passed in need not
// outlive the call.
template <typename T>
HeroSlot<T> MakeHeroSlot(std::string_view id = {}) {
    return std::make_shared<reactive_assets::ReactiveAsset<T>>(
        typename reactive_assets::ReactiveAsset<T>::Settings{.id = std::string(id)});
}

// What the hero pages, the hero pop-up and the ship's crew tab show. Each slot whose Id is a binding key is filled
// by start-up; the two selections are the views' own and never bound.
struct HeroAssets {
    // The pointer to a slot is set from the start, but the value inside may still be empty, so
    // readers check it, as BuildingModifierHeroPresenter does for rarities, ships and inventory.
    HeroSlot<std::shared_ptr<px::heroes::HeroesById>> heroes = MakeHeroSlot<std::shared_ptr<px::heroes::HeroesById>>();
    HeroSlot<std::shared_ptr<px::heroes::HeroRaritiesById>> rarities =
        MakeHeroSlot<std::shared_ptr<px::heroes::HeroRaritiesById>>();
    HeroSlot<std::shared_ptr<px::heroes::IBuildingModifierHeroCollectionController>> collection =
        MakeHeroSlot<std::shared_ptr<px::heroes::IBuildingModifierHeroCollectionController>>();
    HeroSlot<std::shared_ptr<px::heroes::IBuildingModifierHeroGachaController>> gacha =
        MakeHeroSlot<std::shared_ptr<px::heroes::IBuildingModifierHeroGachaController>>();
    HeroSlot<std::shared_ptr<px::ships::BuildingsById>> ships =
        MakeHeroSlot<std::shared_ptr<px::ships::BuildingsById>>();
    HeroSlot<std::shared_ptr<inventory::IInventoryItemCollection>> inventory =
        MakeHeroSlot<std::shared_ptr<inventory::IInventoryItemCollection>>();
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    std::shared_ptr<overlay_text::OverlayTextControllerReactiveAsset> overlayText =
        std::make_shared<overlay_text::OverlayTextControllerReactiveAsset>();
    std::shared_ptr<views::PooledReactiveAssetReferenceComponentsManagerReactiveAsset> pooledViews =
        std::make_shared<views::PooledReactiveAssetReferenceComponentsManagerReactiveAsset>();
    // The three loader slots differ in nothing but their id, so the page name is what tells them
    // apart.
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> collectionPage =
        MakeHeroSlot<std::shared_ptr<scene_management::ISceneLoader>>(HeroCollectionPageName);
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> gachaPage =
        MakeHeroSlot<std::shared_ptr<scene_management::ISceneLoader>>(HeroGachaPageName);
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> detailPopUp =
        MakeHeroSlot<std::shared_ptr<scene_management::ISceneLoader>>(HeroDetailPopUpName);
    // The reveal's sound; played when set.
    reactive_assets::AssetOf<std::shared_ptr<audio::ISoundFX>> revealSound;

    // The hero the collection page's entries select and the detail pop-up shows.
    std::shared_ptr<px::heroes::BuildingModifierHeroReactiveAsset> selectedHero =
        std::make_shared<px::heroes::BuildingModifierHeroReactiveAsset>();
    // The hero picked in a ship's crew tab.
    std::shared_ptr<px::heroes::BuildingModifierHeroReactiveAsset> crewSelectedHero =
        std::make_shared<px::heroes::BuildingModifierHeroReactiveAsset>();
};

// The slots start-up fills, for its reactive assets.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> BindingObservers(const HeroAssets& assets) {
    // A new slot that start-up should fill has to be added here as well as to the struct. The two
    // selected heroes are left out because views write them, and revealSound because it has no
    // slot of its own by default.
    return {assets.heroes,
            assets.rarities,
            assets.collection,
            assets.gacha,
            assets.ships,
            assets.inventory,
            assets.presentationProvider,
            assets.overlayText,
            assets.pooledViews,
            assets.collectionPage,
            assets.gachaPage,
            assets.detailPopUp};
}

}  // namespace px::presentation::heroes
