#pragma once

#include <memory>

#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/page_scene_controller.h"

namespace px::presentation::pages {

using PageSceneControllerAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::IPageSceneController>>;

// What every page shares: its back control goes back in the page history.
struct PageAssets {
    std::shared_ptr<PageSceneControllerAsset> pageSceneController = std::make_shared<PageSceneControllerAsset>();
};

}  // namespace px::presentation::pages
