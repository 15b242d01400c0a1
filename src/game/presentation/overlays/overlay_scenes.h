#pragma once

#include <memory>
#include <string_view>

#include "common/overlay_text/overlay_text_controller.h"
#include "common/tooltips/tooltip_controller.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace px::presentation {

inline constexpr std::string_view OverlayTextSceneName = "s_OverlayText";
inline constexpr std::string_view TooltipOverlaySceneName = "s_TooltipOverlay";
inline constexpr std::string_view PopUpBackgroundSceneName = "s_PopUpBackground";

// The services the overlays show; the container writes each into its asset when start-up binds it.
struct OverlayAssets {
    std::shared_ptr<overlay_text::OverlayTextControllerReactiveAsset> overlayText =
        std::make_shared<overlay_text::OverlayTextControllerReactiveAsset>();
    std::shared_ptr<tooltips::TooltipControllerReactiveAsset> tooltips =
        std::make_shared<tooltips::TooltipControllerReactiveAsset>();
};

// The always-wanted overlays over every screen (the short messages of the overlay texts and the tooltips) and the
// shade behind pop-ups. The UI system must outlive the scene manager's scenes.
void RegisterOverlayScenes(scene::SceneManager& scenes, ui::UiSystem& ui, OverlayAssets assets);

}  // namespace px::presentation
