/*
 * Follows the brain's camera updates while enabled, setting the node's scale on each one; without
 * a brain the scale is left alone.
 */
#include "common/utilities/orthographic_world_ui_scaler.h"

#include "engine/scene/node.h"

namespace px::utilities {

void OrthographicWorldUiScaler::OnEnabled() {
    if (!settings_.brain) return;
    cameraUpdated_ = settings_.brain->CameraUpdated().Subscribe([this](rx::Unit) { Rescale(); });
}

void OrthographicWorldUiScaler::Rescale() {
    if (settings_.virtualCamera) settings_.orthographicSize = settings_.virtualCamera->Size();
    if (settings_.cameraAsset) {
        if (const world::Camera2D* camera = settings_.cameraAsset->Value().Get())
            settings_.orthographicSize = camera->Size();
    }
    // The orthographic size is half the visible height: 5 gives 10 / 2208, about 0.00453.
    const float scale = settings_.orthographicSize * 2 / ReferenceHeight;
    GetNode().SetLocalScale({scale, scale});
}

}  // namespace px::utilities
