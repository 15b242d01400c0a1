#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/domain/ids/scene_ids.h"
#include "game/domain/space_exploration/space_exploration_mission_controller.h"
#include "game/presentation/heroes/hero_assets.h"
#include "game/presentation/shop/shop_assets.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"
#include "game/presentation/talents/talent_assets.h"
#include "game/presentation/top_bar/top_bar_assets.h"

namespace px::presentation::navigation {

inline constexpr std::string_view NavigationBarSceneName = "s_NavigationBar";
// Canvas units along the bottom of the screen; what the pages show above it stays clear of it.
inline constexpr float NavigationBarHeight = 236;

using MissionsAsset = reactive_assets::ReactiveAsset<std::shared_ptr<space_exploration::MissionsByPosition>>;

std::shared_ptr<scene_management::SceneLoaderReactiveAsset> PageLoaderAsset(std::string_view pageName);

// The live values the bar shows: each page's loader under the page's name, and what the unlock rules read.
struct NavigationAssets {
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> shop = PageLoaderAsset("s_ShopPage");
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> heroes = PageLoaderAsset("s_HeroCollectionPage");
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> talents = PageLoaderAsset("s_TalentPage");
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> explore =
        PageLoaderAsset(ids::SceneIds::Pages::SpaceExplorationPage);
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> equipment = PageLoaderAsset("s_EquipmentPage");
    std::shared_ptr<top_bar::InventoryAsset> inventory = std::make_shared<top_bar::InventoryAsset>();
    std::shared_ptr<top_bar::GameSaveDataAsset> saveData = std::make_shared<top_bar::GameSaveDataAsset>();
    std::shared_ptr<overlay_text::OverlayTextControllerReactiveAsset> overlayText =
        std::make_shared<overlay_text::OverlayTextControllerReactiveAsset>();
    std::shared_ptr<MissionsAsset> missions = std::make_shared<MissionsAsset>();
    // The Equipment button's dot follows it.
    std::shared_ptr<px::equipment::EquipmentItemLevelControllerReactiveAsset> equipmentLevels =
        std::make_shared<px::equipment::EquipmentItemLevelControllerReactiveAsset>();
    // What the Explore button's dot follows.
    explore::SpaceExplorationAssets exploration;
    // What the shop button's dot reads; the shop's own slots.
    shop::ShopAssets shopDot;
    // For the talent dot.
    talents::TalentAssets talentDot;
    // For the heroes' alert dot.
    heroes::HeroAssets heroAssets;
};

std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(const NavigationAssets& assets);

// The bar along the bottom of the game screen: Shop, Heroes, Talents, Explore and Equipment.
void BuildNavigationBar(scene::Node& canvas, const NavigationAssets& assets);

// "s_NavigationBar"; the UI system must outlive the scene manager's scenes.
void RegisterNavigationBarScene(scene::SceneManager& scenes, ui::UiSystem& ui, NavigationAssets assets);

}  // namespace px::presentation::navigation
