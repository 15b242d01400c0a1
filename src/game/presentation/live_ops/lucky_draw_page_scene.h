#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/live_ops/live_ops_assets.h"

namespace px::presentation::live_ops {

// The draw page under `parent` (in a scene with a SceneRoot), for the board in the slot when it is built: the
// time left ("LuckyDrawTimeLeft"), the main prize, one entry per slot ("LuckyDrawSlot0"...), "Odds"
// ("LuckyDrawOdds", which shows the chances, closed by "LuckyDrawOddsClose"), "Spin" with its price
// ("LuckyDrawSpin"), and "Board complete" once every slot is claimed. "Back" closes it.
void BuildLuckyDrawPage(scene::Node& parent, const LiveOpsAssets& assets);

// Registers "s_LuckyDrawPage" on a canvas of its own. The UI system must outlive the scene manager's scenes.
void RegisterLuckyDrawPage(scene::SceneManager& scenes, ui::UiSystem& ui, LiveOpsAssets assets);

}  // namespace px::presentation::live_ops
