#pragma once

#include <memory>
#include <string_view>

#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/page_scene_controller.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace px::presentation::pages {

using PageSceneControllerAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::IPageSceneController>>;

struct PageFrameAssets {
    // The back control goes back in its history.
    std::shared_ptr<PageSceneControllerAsset> pageSceneController = std::make_shared<PageSceneControllerAsset>();
};

// The meta pages whose content is still to come: each a kit page with its title and a back control, so that the
// player can always leave. Pages that are never fully unloaded carry a SceneActiveHandler on their scene root.
void RegisterPageFrameScenes(scene::SceneManager& scenes, ui::UiSystem& ui, PageFrameAssets assets);

}  // namespace px::presentation::pages
