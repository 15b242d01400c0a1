#pragma once

#include <cstddef>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/damage_statistics/damage_statistics_assets.h"

namespace px::presentation::damage_statistics {

// Rows the pop-up holds: one for each damage source of the game.
inline constexpr size_t DamageStatRowCount = 10;

// The pop-up's panel on a canvas: the sources by damage per second, each row ("DamageStat0".."DamageStat9") with
// its icon, its share as a bar and its number; "Close" closes it through the pop-up's loader.
void BuildDamageStatPopUp(scene::Node& canvas, const DamageStatisticsAssets& assets);

// The damage per second of every source, taps included, on a pill that opens the pop-up ("DamageStatButton"); a
// rectangle smaller than a finger grows to the touch size.
scene::Node& BuildTotalDamagePerSecondButton(scene::Node& parent, const DamageStatisticsAssets& assets,
                                             ui::RectTransform::Settings rect);

// Registers the pop-up under DamageStatPopUpName, on a canvas of its own over the screens. The UI system must
// outlive the scene manager's scenes.
void RegisterDamageStatPopUpScene(scene::SceneManager& scenes, ui::UiSystem& ui, DamageStatisticsAssets assets);

}  // namespace px::presentation::damage_statistics
