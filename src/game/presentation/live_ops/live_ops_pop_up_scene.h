#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/live_ops/live_ops_assets.h"

namespace px::presentation::live_ops {

// The events pop-up under `parent` (in a scene with a SceneRoot): a row for each event that has a screen of its
// own, built from the events known when the pop-up opens ("Open" + the event id opens one), then energy with its
// points and refill timer. "LiveOpsClose" closes it.
void BuildLiveOpsPopUp(scene::Node& parent, const LiveOpsAssets& assets);

// Registers "s_LiveOpsPopUp" on a canvas of its own. The UI system must outlive the scene manager's scenes.
void RegisterLiveOpsPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, LiveOpsAssets assets);

// The button on the game screen that opens the pop-up, under `parent` in `rect`: shown only while a start-up with
// live operations has bound the pop-up ("LiveOpsButton").
void BuildLiveOpsButton(scene::Node& parent, const LiveOpsAssets& assets, ui::RectTransform::Settings rect);

}  // namespace px::presentation::live_ops
