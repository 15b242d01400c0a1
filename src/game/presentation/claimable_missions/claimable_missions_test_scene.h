#pragma once

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::claimable_missions {

// "t_ClaimableMissions": the mission widget over the sample chain, enabled, its first goal unmet and its second met
// ("MeetGoal" meets the shown one's).
void RegisterClaimableMissionsTestScene(const TestSceneContext& context);

}  // namespace px::presentation::claimable_missions
