#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/cameras/camera_reactive_asset.h"
#include "engine/animation/animation_curve.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/world/camera_brain.h"
#include "engine/world/virtual_camera.h"
#include "game/presentation/camera/clear_framing.h"

namespace px::presentation::camera {

// Lets the fingers move the game page's virtual camera: one or more fingers drag the view, two pinch it about the
// point between them (the mouse wheel pinches about the pointer), a fast drag glides on with decaying momentum,
// the zoom stays in its range and, with no finger down, the view is pulled back until its far corner is within
// `maxDistanceFromCenter` of the world origin.
// While a drag has moved the view by more than 0.3 world units the blocker node is on, so that the drag does not also
// press what lies under the fingers.
//
// It follows touches only while its virtual camera is the live one of the camera's rig, and only touches that
// began while it was; at most four, the first four of the touch list. Time is the unscaled frame time.
class GamePageCamera final : public scene::Component {
public:
    static constexpr int MaxTouches = 4;
    // How far a drag moves the view before the blocker goes on.
    static constexpr float BlockerDistance = 0.3f;
    static constexpr float ElasticMaxSpeed = 75;

    struct Settings {
        scene::Ref<world::VirtualCamera> virtualCamera;
        // The camera whose rig (the CameraBrain on its node) names the live virtual camera.
        std::shared_ptr<const cameras::CameraReactiveAsset> camera;
        // Orthographic size: half the visible height, world units.
        Vec2 orthographicSizeRange{3.5f, 11};
        // Far enough for the widest portrait screen to frame the side ships at any zoom.
        float maxDistanceFromCenter = 15.5f;
        scene::Ref<scene::Node> isDraggingRaycastBlocker;
        bool disableHorizontalMovement = false;
        float momentumDuration = 0.5f;
        animation::AnimationCurve momentumCurve = animation::AnimationCurve::EaseInOut(0, 1, 1, 0);
        float minimumVelocityForMomentum = 2;
        float velocitySmoothTime = 0.1f;
        // How far the camera stands in front of the world plane; the elastic pull is weaker the farther it is.
        float cameraDistance = 10;
        // Above zero, world units either side of the view's centre that the screen shows whatever its shape: when
        // the screen first shows and each time its shape changes, the view zooms out until that much is in sight
        // (never in closer than the size it was made with), within the size range.
        float framedHalfWidth = 0;
    };

    // The part of the window the controls over the view leave free; empty while it is not known. It is read each
    // frame, and the view frames again when it changes.
    using FramingAreaSource = std::function<std::optional<FramingArea>()>;

    explicit GamePageCamera(Settings settings) : settings_(std::move(settings)) {}

    // Both axes use the same scale, 2 × size ÷ height world units per pixel; pixels here are y up. Centred
    // measures p from the screen's centre.
    static Vec2 PixelToWorld(Vec2 pixels, Vec2 screen, float size, bool centred);

    bool IsMomentumActive() const { return isMomentumActive_; }
    Vec2 MomentumVelocity() const { return momentumVelocity_; }
    bool IsDragging() const { return beginDragCameraPosition_.has_value(); }
    // From the next frame on, the framing also keeps these world rectangles clear of the controls (see
    // `FrameClear`), zooming out further where it must and moving the view up or down; until then, and when no
    // view keeps them clear, the view keeps its height.
    void FrameIn(std::vector<Rect> framed, FramingAreaSource area) {
        framed_ = std::move(framed);
        area_ = std::move(area);
    }

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void Update() override;
    void LateUpdate() override;

private:
    using Slots = std::array<std::optional<Vec2>, MaxTouches>;

    bool IsLive();
    Vec2 ScreenSize() const;
    float Size() const;
    void SetSize(float size);
    void MoveView(Vec2 by);
    Vec2 ViewPosition() const;
    void Glide(float dt);
    void Pan(int count, Vec2 screen, float dt);
    void Pinch(Vec2 screen);
    void WheelPinch(Vec2 screen);
    void EndDrag();
    void SetBlocker(bool on);
    Vec2 BoundsOffset(Vec2 screen) const;
    void Frame(Vec2 screen);

    Settings settings_;
    scene::Ref<world::CameraBrain> brain_;
    Vec2 elasticVelocity_{0, 0};
    Slots lastFramePositions_;
    Slots currentFramePositions_;
    std::optional<Vec2> beginDragCameraPosition_;
    Vec2 momentumVelocity_{0, 0};
    Vec2 velocitySmoothVelocity_{0, 0};
    float momentumTimer_ = 0;
    bool isMomentumActive_ = false;
    // The wheel's pinches of this frame, taken while live, as one: centre (pixels, y up) and factor.
    std::optional<std::pair<Vec2, float>> wheel_;
    float openingSize_ = 0;
    Vec2 framedScreen_{0, 0};
    std::vector<Rect> framed_;
    FramingAreaSource area_;
    std::optional<FramingArea> framedArea_;
};

}  // namespace px::presentation::camera
