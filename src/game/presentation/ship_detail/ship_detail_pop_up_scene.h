#pragma once

#include <memory>
#include <string>

#include "common/reactive_assets/typed_reactive_assets.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/ship_detail/building_detail_pop_up_presenter.h"
#include "game/presentation/ship_detail/building_level_upgrade_detail_pop_up_presenter.h"
#include "game/presentation/ship_detail/level_upgrade_button_presenter.h"
#include "game/presentation/ship_detail/level_upgrade_presenter.h"
#include "game/presentation/ship_detail/mission_control_build_panel_presenter.h"
#include "game/presentation/ship_detail/ship_detail_assets.h"

namespace px::presentation::ship_detail {

struct ShipDetailPopUpSettings {
    // Upgrade buttons; none says: as many as the ship with the most upgrades needs (the sanctuary's own and
    // selectable ones together), from the ships slot.
    int upgradeSlots = 0;
    // Rows of the research ship's list.
    int researchEntries = 4;
    // The crew tab comes with the heroes; until then the tab bar is not shown and takes no room.
    bool crewTab = false;
};

struct ShipDetailPopUpParts {
    scene::Node& node;
    BuildingDetailPopUpPresenter& frame;
    BuildingLevelUpgradeDetailPopUpPresenter& upgradesTab;
};

// The ship detail pop-up in the kit's look: the selected ship's art between "PreviousShip" and "NextShip", and
// below it a sheet with the name, tier and prestige badge, "Close", then for a locked ship "Unlock", for a built
// one "Ascend" and "PrestigeButton", the upgrade buttons ("Upgrade0"...) and the selected upgrade's panel
// ("UpgradeDetail", bought with "UpgradeBuy", or chosen with "UpgradeChoose" for a sanctuary upgrade), or the
// research ship's list ("Research0"..., each bought with its "ResearchBuy"). The crew tab keeps its place ("Tab1")
// but is shown only when the settings ask for it.
ShipDetailPopUpParts BuildShipDetailPopUp(scene::Node& canvas, const ShipDetailAssets& assets,
                                          ShipDetailPopUpSettings settings = {});

// Registers "s_ShipDetailPopUp" on a canvas of its own over the screens. The UI system must outlive the scene
// manager's scenes.
void RegisterShipDetailPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, ShipDetailAssets assets,
                             ShipDetailPopUpSettings settings = {});

struct MissionControlBuildPanelSettings {
    std::string name = "BuildPanel";
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0}, {0, 260}, {900, 300});
    Slot<std::shared_ptr<inventory::IInventoryItemCollection>> inventory;
    // Its model is the mothership; hand it in with `presenter.Model().Set(ship)`.
    MissionControlBuildPanelPresenter::ModelSettings model;
    // Filled with the build button while it exists, for the tutorial's pointer.
    std::shared_ptr<reactive_assets::SceneNodeReactiveAsset> buildButtonAnchor;
};

struct MissionControlBuildPanelParts {
    scene::Node& node;
    MissionControlBuildPanelPresenter& presenter;
};

// The mothership's build panel on the game page: a bar and "held / price" of shards, and the build button
// ("BuildMothership").
MissionControlBuildPanelParts BuildMissionControlBuildPanel(scene::Node& parent,
                                                            MissionControlBuildPanelSettings settings);

}  // namespace px::presentation::ship_detail
