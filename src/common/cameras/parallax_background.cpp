/*
 * Picks the moment the background follows its camera: on the brain's update signal if the camera's
 * node has one, otherwise in LateUpdate.
 */
#include "common/cameras/parallax_background.h"

#include "engine/scene/node.h"
#include "engine/world/camera_brain.h"

namespace px::cameras {

void ParallaxBackground::OnModelChanged(const scene::Ref<world::Camera2D>& camera) {
    camera_ = camera;
    // Cleared first, since the previous camera may have had no brain.
    followInLateUpdate_ = false;
    if (world::CameraBrain* brain = camera->GetNode().Get<world::CameraBrain>()) {
        ModelSubscriptions() += brain->CameraUpdated().Subscribe([this] {
            if (camera_) Follow(*camera_);
        });
    } else {
        followInLateUpdate_ = true;
    }
}

void ParallaxBackground::LateUpdate() {
    if (followInLateUpdate_ && camera_) Follow(*camera_);
}

void ParallaxBackground::Follow(const world::Camera2D& camera) {
    // With initial x 10, camera x 30 and strength 0.5, the node moves to x 20.
    GetNode().SetWorldPosition(ParallaxPosition(initialPosition_, camera.Position(), strength_));
}

}  // namespace px::cameras
