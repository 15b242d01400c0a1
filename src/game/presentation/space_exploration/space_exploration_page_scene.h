#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/space_exploration/skip_mission_timer_pop_up_presenter.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"
#include "game/presentation/space_exploration/space_exploration_mission_overview_presenter.h"
#include "game/presentation/space_exploration/space_exploration_mission_page_presenter.h"
#include "game/presentation/space_exploration/space_exploration_mission_rocket_overview_presenter.h"

namespace px::presentation::explore {

// The markers the star map holds: one for each mission of the chain, at most.
inline constexpr int MissionMarkerCount = 24;
inline constexpr int LootImageCount = 16;

struct SpaceExplorationPageParts {
    scene::Node& node;
    SpaceExplorationMissionPagePresenter& page;
    SpaceExplorationMissionOverviewPresenter& missions;
    SpaceExplorationMissionRocketOverviewPresenter& rocket;
};

// The page over space: the missions tab (the star map with a marker per mission, the mission in flight with its
// log, the start button and the two claims) and the rocket tab (the rocket of its tier, its stats and the upgrade
// rows), with their dots, under the title bar and its back control.
SpaceExplorationPageParts BuildSpaceExplorationPage(scene::Node& canvas, const SpaceExplorationAssets& assets);

// The offer to skip the selected mission's timer.
SpaceExplorationMissionSkipTimerAdPlacementPopUpPresenter& BuildSkipMissionTimerPopUp(
    scene::Node& canvas, const SpaceExplorationAssets& assets,
    SpaceExplorationMissionSkipTimerAdPlacementPopUpPresenter::SkipHandler skip = {});

// The dot on the way to the feature (the navigation bar's button): something to claim or an upgrade to buy.
void AddSpaceExplorationFeatureDot(scene::Node& button, const SpaceExplorationAssets& assets);

// "s_SpaceExplorationPage" (kept loaded once opened) and "s_SkipMissionTimerAdPlacementPopUp"; the UI system must
// outlive the scene manager's scenes.
void RegisterSpaceExplorationScenes(scene::SceneManager& scenes, ui::UiSystem& ui, SpaceExplorationAssets assets);

}  // namespace px::presentation::explore
