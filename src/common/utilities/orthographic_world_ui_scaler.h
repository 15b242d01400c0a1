#pragma once

#include <memory>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/world/camera_2d.h"
#include "engine/world/camera_brain.h"
#include "engine/world/virtual_camera.h"

namespace px::utilities {

// Scales a world-space panel built on the 2208-unit-high canvas so that it spans the camera's full height, after
// every camera move of the brain, while enabled. The size it scales by is the virtual camera's when one is set,
// then the camera's in the asset when it holds one; with neither, the last size taken (the configured one at
// first). Its node's scale becomes (s, s) with s = size × 2 / 2208.
class OrthographicWorldUiScaler final : public scene::Component {
public:
    static constexpr float ReferenceHeight = 2208;

    struct Settings {
        // Whose camera-updated stream it follows.
        scene::Ref<world::CameraBrain> brain;
        float orthographicSize = 5;
        scene::Ref<world::VirtualCamera> virtualCamera;
        std::shared_ptr<const reactive_assets::ReadOnlyReactiveAsset<scene::Ref<world::Camera2D>>> cameraAsset;
    };

    explicit OrthographicWorldUiScaler(Settings settings) : settings_(std::move(settings)) {}

    float OrthographicSize() const { return settings_.orthographicSize; }

protected:
    void OnEnabled() override;
    void OnDisabled() override { cameraUpdated_.Dispose(); }

private:
    void Rescale();

    Settings settings_;
    rx::Subscription cameraUpdated_;
};

}  // namespace px::utilities
