#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "common/cameras/camera_reactive_asset.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera_2d.h"

namespace px::cameras {

// Attaches a canvas to whatever camera a shared slot holds, from its start on and at every later change, so that a
// scene's world canvas is seen through the camera another scene published. With deleteExistingCamera a camera the
// canvas had before (a stand-by one of its scene) is destroyed, node and all; without, it is only detached.
class SetUICamera final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<const CameraReactiveAsset> uiCamera;
        // None means the canvas on its own node.
        scene::Ref<ui::Canvas> canvas;
        bool deleteExistingCamera = true;
    };

    // Throws std::invalid_argument without a slot.
    explicit SetUICamera(Settings settings) : settings_(std::move(settings)) {
        if (!settings_.uiCamera) throw std::invalid_argument("A canvas camera follower needs a slot to follow");
    }

    bool UICameraHasBeenSet() const { return uiCameraHasBeenSet_; }

protected:
    void Start() override {
        if (!settings_.canvas) settings_.canvas = GetNode().Get<ui::Canvas>();
        subscription_ =
            settings_.uiCamera->Subscribe([this](const scene::Ref<world::Camera2D>& camera) { Set(camera); });
    }
    void OnDestroyed() override { subscription_.Dispose(); }

private:
    void Set(const scene::Ref<world::Camera2D>& camera) {
        ui::Canvas* canvas = settings_.canvas.Get();
        if (!canvas) return;
        const scene::Ref<world::Camera2D>& existing = canvas->WorldCamera();
        if (settings_.deleteExistingCamera && existing && existing != camera) existing->GetNode().Destroy();
        canvas->SetWorldCamera(camera);
        uiCameraHasBeenSet_ = true;
    }

    Settings settings_;
    rx::Subscription subscription_;
    bool uiCameraHasBeenSet_ = false;
};

}  // namespace px::cameras
