#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::ship_detail {

inline constexpr std::string_view ShipDetailTestSceneName = "t_ShipDetail";
inline constexpr std::string_view BuildPanelTestSceneName = "t_BuildPanel";

// "t_ShipDetail": the ship detail pop-up over the sample fleet (ShipDetailSampleFleet), the mothership selected
// with "Extractors1". "t_BuildPanel": the mothership's build panel for a locked mothership of price 100, with 64
// shards held.
void RegisterShipDetailTestScenes(const TestSceneContext& context);

}  // namespace px::presentation::ship_detail
