#pragma once

#include <utility>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/world/camera_2d.h"

namespace px::cameras {

// Moves its node sideways with its model camera, each frame after the camera rig has moved the cameras (at the
// late update when the camera has no rig): strength 1 keeps it fixed on screen horizontally, 0 fixed in the
// world. Its height stays where it was created.
class ParallaxBackground final : public views::ReactiveAssetReferenceComponent<scene::Ref<world::Camera2D>> {
public:
    struct Settings {
        ModelSettings model;
        float parallaxEffectStrength = 1;
    };

    explicit ParallaxBackground(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), strength_(settings.parallaxEffectStrength) {}

    // Where it follows from: x = initial x + (camera x − initial x) × strength.
    static Vec2 ParallaxPosition(Vec2 initialPosition, Vec2 camera, float strength) {
        return {initialPosition.x + (camera.x - initialPosition.x) * strength, initialPosition.y};
    }

protected:
    void OnComponentCreated() override { initialPosition_ = GetNode().WorldPosition(); }
    void OnModelChanged(const scene::Ref<world::Camera2D>& camera) override;
    void OnModelChangedToNull() override { followInLateUpdate_ = false; }
    void LateUpdate() override;

private:
    void Follow(const world::Camera2D& camera);

    float strength_;
    Vec2 initialPosition_{0, 0};
    scene::Ref<world::Camera2D> camera_;
    bool followInLateUpdate_ = false;
};

}  // namespace px::cameras
