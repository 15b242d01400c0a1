#pragma once

#include <span>

#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/world/virtual_camera.h"

namespace px::world {

class Camera2D;

// Drives the Camera2D on its own node from the virtual cameras: each frame, at the Camera stage, it steps their
// follows, picks the enabled one of highest priority (of equals, the last in scene order) and moves the camera
// there. When the pick changes it blends from wherever the camera was to the new one over `blendSeconds` with
// `ease`, following the new one while it moves; a blend of 0 seconds, and the first pick, cut. With no enabled
// virtual camera the camera stays where it is. Time is the unscaled frame time, so the camera keeps answering
// while the game is paused. Then, at the CameraUpdated stage, CameraUpdated() fires.
class CameraBrain final : public scene::Component {
public:
    struct Settings {
        float blendSeconds = 0.5f;
        animation::Ease ease = animation::Ease::InOutSine;
    };

    explicit CameraBrain(Settings settings) : settings_(settings) {}

    // The virtual camera shown or being blended to; null before the first pick.
    VirtualCamera* Live() const { return live_.Get(); }
    bool IsBlending() const { return blending_; }
    void SetDefaultBlend(float seconds, animation::Ease ease) { settings_ = {seconds, ease}; }

    // Each frame after the camera has moved; who places things by the camera (a parallax background) listens.
    rx::Observable<rx::Unit> CameraUpdated() const { return cameraUpdated_.AsObservable(); }

    // One step with these candidates (in scene order); the World calls it at the Camera stage.
    void Step(float deltaTime, std::span<VirtualCamera* const> cameras);
    // The World calls it at the CameraUpdated stage.
    void RaiseCameraUpdated() { cameraUpdated_.OnNext(); }

private:
    struct Shot {
        Vec2 position{0, 0};
        float size = 5;
    };

    void Apply(Camera2D& camera, const Shot& shot);

    Settings settings_;
    scene::Ref<VirtualCamera> live_;
    Shot from_;
    float elapsed_ = 0;
    bool blending_ = false;
    // The camera has been placed once: later picks blend from there, even when the last pick is gone.
    bool placed_ = false;
    rx::Subject<> cameraUpdated_;
};

}  // namespace px::world
