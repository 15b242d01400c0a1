#pragma once

#include <string_view>

#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace px::presentation::ship_detail {

inline constexpr std::string_view ShipDetailPreviewName = "s_ShipDetailPreview";
inline constexpr std::string_view BuildPanelPreviewName = "s_BuildPanelPreview";

// Scenes that show the ship detail pop-up and the mothership's build panel over a small fleet of their own, built
// when they load, without start-up: five ships of the lower row (the mothership built, at tier 4 after a
// prestige, with an upgrade selected; the rocket hub locked; the research ship; the sanctuary; the drone hub) and
// plenty of shards. The UI system must outlive the scene manager's scenes.
void RegisterShipDetailPreviews(scene::SceneManager& scenes, ui::UiSystem& ui);

}  // namespace px::presentation::ship_detail
