#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "common/cameras/camera_reactive_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/world/camera_2d.h"

namespace px::cameras {

// Puts a scene's camera into a shared slot when created, and keeps that camera's node across scene loads. With
// destroyExisting the camera the slot held before is destroyed, node and all, so that only one stays.
class SetReactiveCamera final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<CameraReactiveAsset> reactiveCamera;
        // None means the camera on its own node.
        scene::Ref<world::Camera2D> cameraToSet;
        bool destroyExisting = false;
    };

    // Throws std::invalid_argument without a slot.
    explicit SetReactiveCamera(Settings settings) : settings_(std::move(settings)) {
        if (!settings_.reactiveCamera) throw std::invalid_argument("A camera publisher needs a slot to fill");
    }

protected:
    void OnCreated() override {
        if (!settings_.cameraToSet) settings_.cameraToSet = GetNode().Get<world::Camera2D>();
        const scene::Ref<world::Camera2D>& existing = settings_.reactiveCamera->Value();
        if (settings_.destroyExisting && existing && existing != settings_.cameraToSet) existing->GetNode().Destroy();
        settings_.reactiveCamera->SetValue(settings_.cameraToSet);
        if (settings_.cameraToSet) settings_.cameraToSet->GetNode().SetKeepAcrossLoads(true);
    }

private:
    Settings settings_;
};

}  // namespace px::cameras
