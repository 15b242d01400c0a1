#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/equipment/equipment_assets.h"
#include "game/presentation/equipment/equipment_page_presenter.h"
#include "game/presentation/equipment/equipment_set_pop_up_presenter.h"

namespace px::presentation::equipment {

// How many set views the page and the pop-up keep; the shipped sets need four.
inline constexpr int SetViewCount = 4;
// How many item views the pop-up keeps; the largest shipped set has four items.
inline constexpr int ItemViewCount = 4;
// How many cost slots the detail panel keeps; the dearest shipped level costs four items.
inline constexpr int CostSlotCount = 4;

// The equipment page under `canvas`: "Back", a card per set ("Set0"...) with its progress, each opening the set
// pop-up, and the reward for completing every set ("AllSetsClaim").
EquipmentPagePresenter& BuildEquipmentPage(scene::Node& canvas, const EquipmentAssets& assets);

// The set pop-up under `canvas`: the set's name, "PreviousSet" and "NextSet", its items ("Item0"...), the detail
// panel that slides in for the selected item with "Craft", the set's reward ("SetClaim") and "Close".
EquipmentSetPopUpPresenter& BuildEquipmentSetPopUp(scene::Node& canvas, const EquipmentAssets& assets);

// Registers "s_EquipmentPage" and "s_EquipmentSetDetailPopUp". The UI system must outlive the scene manager's
// scenes.
void RegisterEquipmentScenes(scene::SceneManager& scenes, ui::UiSystem& ui, EquipmentAssets assets);

}  // namespace px::presentation::equipment
