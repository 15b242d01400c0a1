#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::explore {

// The page over a small exploration under way (a mission flying, loot and hero xp waiting), over a fresh one and
// over one whose every mission has landed.
inline constexpr std::string_view ExploreTestSceneName = "t_Explore";
inline constexpr std::string_view ExploreFreshTestSceneName = "t_ExploreFresh";
inline constexpr std::string_view ExploreChartedTestSceneName = "t_ExploreCharted";
// The skip-timer pop-up over the flying mission; a skip takes a second.
inline constexpr std::string_view SkipMissionTimerTestSceneName = "t_SkipMissionTimer";
// Markers laid out along a winding lane by the map helper; "Generate" lays them out afresh.
inline constexpr std::string_view MissionMapTestSceneName = "t_MissionMap";

void RegisterSpaceExplorationTestScenes(const TestSceneContext& context);

}  // namespace px::presentation::explore
