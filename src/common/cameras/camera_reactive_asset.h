#pragma once

#include <string_view>

#include "common/reactive_assets/reactive_asset.h"
#include "engine/world/camera_2d.h"

namespace px::cameras {

// The slot through which additively loaded scenes share one camera.
using CameraReactiveAsset = reactive_assets::ComponentReactiveAsset<world::Camera2D>;

// The id of the slot that holds the UI camera.
inline constexpr std::string_view UICameraAssetName = "ActiveUICamera";

}  // namespace px::cameras
