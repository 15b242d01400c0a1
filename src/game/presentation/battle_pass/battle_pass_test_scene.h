#pragma once

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::battle_pass {

// "t_BattlePass": the page over a sample pass of ten levels and two tracks whose window is open, at 1,100 points
// with level 1 claimed, and three daily and three weekly quests, one of them met. "AddPoints" adds 150 points and
// "MeetQuests" meets every shown quest's goal.
void RegisterBattlePassTestScene(const TestSceneContext& context);

}  // namespace px::presentation::battle_pass
