#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::rewards {

inline constexpr std::string_view RewardPopUpsTestSceneName = "t_RewardPopUps";

// "t_RewardPopUps": both reward pop-ups over real controllers, each pop-up built when its controller opens it and
// destroyed when it closes. "ShowRewards" asks for three rewards under "Level Complete!"; "QueueRewards" asks for
// two pop-ups at once ("Daily Reward" with one gem, then "Chest Opened" with twelve rewards in a scrolling list);
// "ShowSequence" steps through three entries, the first titled "Crafting Success!". The line at the top counts the
// requests whose pop-up has closed ("Closed 0 of 0").
void RegisterRewardPopUpsTestScene(const TestSceneContext& context);

}  // namespace px::presentation::rewards
