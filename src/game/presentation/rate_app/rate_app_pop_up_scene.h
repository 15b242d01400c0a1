#pragma once

#include <memory>

#include "common/rate_app/rate_app_pop_up_controller.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/kit/frames.h"

namespace px::presentation::rate_app {

inline constexpr std::string_view RateAppPopUpName = "s_RateAppPopUp";

// The slot of the rating prompt.
struct RateAppAssets {
    std::shared_ptr<px::rate_app::RateAppPopUpControllerReactiveAsset> controller =
        std::make_shared<px::rate_app::RateAppPopUpControllerReactiveAsset>();
};

// The invitation to rate the game: "Rate now", "Later" (also the close button) and "Don't ask again", each passed to
// the controller in the asset.
kit::PopUpParts BuildRateAppPopUp(scene::Node& parent,
                                  std::shared_ptr<px::rate_app::RateAppPopUpControllerReactiveAsset> controller);

// "s_RateAppPopUp"; the controller opens and closes it. The UI system must outlive the scene manager's scenes.
void RegisterRateAppPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, RateAppAssets assets);

}  // namespace px::presentation::rate_app
