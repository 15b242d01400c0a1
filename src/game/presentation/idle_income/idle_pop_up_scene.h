#pragma once

#include <memory>
#include <string_view>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/domain/idle_income/idle_income_controller.h"

namespace px::presentation::idle_income {

inline constexpr std::string_view IdlePopUpSceneName = "s_IdlePopUp";

// The live values the offline-reward pop-up shares with start-up: the container writes each service into its
// asset (the controller is bound unkeyed as IIdleIncomeController).
struct IdlePopUpAssets {
    std::shared_ptr<px::idle_income::IdleIncomeControllerReactiveAsset> controller =
        std::make_shared<px::idle_income::IdleIncomeControllerReactiveAsset>();
    std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons =
        std::make_shared<flying_icons::FlyingIconsControllerReactiveAsset>();
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
};

// The pop-up's panel under `parent` (which must be in a scene with a SceneRoot): "Welcome Back!", what the fleet
// mined while away, the time away against the most that pays with its bar, and "Claim" ("IdleClaim"), which pays
// and closes it, as does the close button ("Close").
void BuildIdlePopUp(scene::Node& parent, const IdlePopUpAssets& assets);

// Registers "s_IdlePopUp" on a canvas of its own. The UI system must outlive the scene manager's scenes.
void RegisterIdlePopUpScene(scene::SceneManager& scenes, ui::UiSystem& ui, IdlePopUpAssets assets);

}  // namespace px::presentation::idle_income
