/*
 * Turns touches and wheel pinches into moves and zooms of a virtual camera, in two passes a frame.
 * Update shifts the current finger positions into the previous slots and records new ones;
 * LateUpdate compares the two sets, so it has to run second. It frames the view first, then glides
 * or pans and pinches, applies the wheel, clamps the size and finally pulls the view towards its
 * bounds. Pan measures the velocity that EndDrag may turn into a glide for later frames.
 */
#include "game/presentation/camera/game_page_camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/smooth_damp.h"
#include "engine/app/engine.h"
#include "engine/app/frame_time.h"
#include "engine/world/camera_2d.h"

namespace px::presentation::camera {

namespace {

int Filled(const std::array<std::optional<Vec2>, GamePageCamera::MaxTouches>& slots) {
    return static_cast<int>(
        std::ranges::count_if(slots, [](const std::optional<Vec2>& slot) { return slot.has_value(); }));
}

// The count must be the number of filled slots and above zero, since it is the divisor.
Vec2 MeanOf(const std::array<std::optional<Vec2>, GamePageCamera::MaxTouches>& slots, int count) {
    Vec2 sum{0, 0};
    for (const std::optional<Vec2>& slot : slots)
        if (slot) sum += *slot;
    return sum / static_cast<float>(count);
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Areas a pixel apart or less frame alike: a reframe on rounding alone would undo the player's zoom.
bool SameArea(const std::optional<FramingArea>& a, const std::optional<FramingArea>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    const auto near = [](const Rect& p, const Rect& q) {
        return glm::length(p.Min() - q.Min()) < 1 && glm::length(p.Max() - q.Max()) < 1;
    };
    return near(a->free, b->free) && std::ranges::equal(a->covered, b->covered, near);
}

}  // namespace

// The width cancels out of the x term: at size 10 on a screen 2000 pixels high, 100 pixels are 1
// world unit on either axis. Differences between positions are passed uncentred, single positions
// centred.
Vec2 GamePageCamera::PixelToWorld(Vec2 pixels, Vec2 screen, float size, bool centred) {
    if (centred) pixels -= screen * 0.5f;
    const float aspect = screen.x / screen.y;
    return {aspect * 2 * size * pixels.x / screen.x, 2 * size * pixels.y / screen.y};
}

void GamePageCamera::OnCreated() {
    // Called for its side effect of finding the brain; the answer is not needed here.
    IsLive();
    openingSize_ = Size();
}

void GamePageCamera::Frame(Vec2 screen) {
    if (settings_.framedHalfWidth <= 0 || screen.x <= 0 || screen.y <= 0) return;
    std::optional<FramingArea> area = area_ ? area_() : std::nullopt;
    // This runs every frame but acts only on a change of screen or area, which leaves the player's
    // own zoom and position alone in between.
    if (screen == framedScreen_ && SameArea(area, framedArea_)) return;
    framedScreen_ = screen;
    framedArea_ = std::move(area);
    // Half the visible width is size times width over height, so a half width of 10.9 on a 1000 by
    // 2000 screen needs a size of 21.8.
    const float size = std::clamp(std::max(openingSize_, settings_.framedHalfWidth * screen.y / screen.x),
                                  settings_.orthographicSizeRange.x, settings_.orthographicSizeRange.y);
    const std::optional<ClearView> clear =
        framedArea_ ? FrameClear(framed_, *framedArea_, screen, size, settings_.orthographicSizeRange.y) : std::nullopt;
    if (!clear) {
        SetSize(size);
        return;
    }
    SetSize(clear->size);
    // MoveView takes a step, not a destination, hence the subtraction; the horizontal position
    // stays as it is.
    MoveView({0, clear->centreY - ViewPosition().y});
}

// With the slots emptied, a finger held down across the disabling is not picked up again, because
// Update continues only touches that had a position the frame before.
void GamePageCamera::OnDisabled() {
    lastFramePositions_ = {};
    currentFramePositions_ = {};
    wheel_.reset();
    beginDragCameraPosition_.reset();
    isMomentumActive_ = false;
    SetBlocker(false);
}

bool GamePageCamera::IsLive() {
    if (!brain_ && settings_.camera) {
        if (world::Camera2D* camera = settings_.camera->Value().Get())
            if (world::CameraBrain* brain = camera->GetNode().Get<world::CameraBrain>()) brain_ = scene::Ref(*brain);
    }
    const world::CameraBrain* brain = brain_.Get();
    // The first test matters when both sides are null: no live camera must not match a missing
    // virtual camera.
    return brain && brain->Live() && brain->Live() == settings_.virtualCamera.Get();
}

Vec2 GamePageCamera::ScreenSize() const {
    if (settings_.camera)
        if (const world::Camera2D* camera = settings_.camera->Value().Get()) return camera->ScreenSize();
    // Without a camera a fixed, non-zero size keeps the divisions by width and height valid.
    return {1016, 2208};
}

float GamePageCamera::Size() const {
    const world::VirtualCamera* camera = settings_.virtualCamera.Get();
    return camera ? camera->Size() : 1;
}

void GamePageCamera::SetSize(float size) {
    if (world::VirtualCamera* camera = settings_.virtualCamera.Get()) camera->SetSize(size);
}

Vec2 GamePageCamera::ViewPosition() const {
    const world::VirtualCamera* camera = settings_.virtualCamera.Get();
    return camera ? camera->Position() : Vec2{0, 0};
}

void GamePageCamera::MoveView(Vec2 by) {
    if (world::VirtualCamera* camera = settings_.virtualCamera.Get()) camera->Move(by);
}

void GamePageCamera::Update() {
    lastFramePositions_ = currentFramePositions_;
    // Cleared before the live check, so a frame spent not live breaks the chain and touches held
    // through it stay ignored.
    currentFramePositions_ = {};
    wheel_.reset();
    if (!IsLive()) return;
    const input::InputState& input = GetEngine().Input();
    const float height = ScreenSize().y;
    // Window pixels are y down; the camera's arithmetic is y up like the world's.
    auto yUp = [height](Vec2 p) { return Vec2{p.x, height - p.y}; };
    const auto touches = input.Touches();
    for (size_t i = 0; i < touches.size() && i < MaxTouches; ++i) {
        const input::Touch& touch = touches[i];
        if (touch.beganThisFrame) {
            isMomentumActive_ = false;
            // A new touch owns the view: what an earlier drag measured must not fling it later.
            momentumVelocity_ = {0, 0};
            velocitySmoothVelocity_ = {0, 0};
            currentFramePositions_[i] = yUp(touch.position);
        } else if (lastFramePositions_[i]) {
            currentFramePositions_[i] = yUp(touch.position);
        }
    }
    for (const input::Pinch& pinch : input.Pinches()) {
        if (!(pinch.factor > 0) || !std::isfinite(pinch.factor)) continue;
        // Several pinches in one frame multiply, 1.1 and 1.2 making 1.32, and the last one's
        // centre is used.
        const float factor = wheel_ ? wheel_->second * pinch.factor : pinch.factor;
        wheel_ = std::pair{yUp(pinch.center), factor};
    }
}

void GamePageCamera::LateUpdate() {
    const float dt = Time().unscaledDelta;
    const Vec2 screen = ScreenSize();
    Frame(screen);
    const int a = Filled(lastFramePositions_);
    const int b = Filled(currentFramePositions_);

    bool endDrag = false;
    if (b == 0 && isMomentumActive_) {
        Glide(dt);
        endDrag = true;
    } else {
        // Pans only when the finger count is unchanged, as a finger landing or lifting would make
        // the mean position jump.
        if (a == b && a >= 1) Pan(a, screen, dt);
        const bool pinching = a >= 2 && b >= 2;
        if (pinching) Pinch(screen);
        endDrag = !pinching && b == 0;
    }
    // Also reached on idle and gliding frames. The drag's start is already empty then, so the
    // glide is not started afresh.
    if (endDrag) EndDrag();

    if (beginDragCameraPosition_ && glm::length(ViewPosition() - *beginDragCameraPosition_) > BlockerDistance)
        SetBlocker(true);

    if (wheel_) WheelPinch(screen);
    // Pinch sets the size without limits, so the range is enforced here.
    SetSize(std::clamp(Size(), settings_.orthographicSizeRange.x, settings_.orthographicSizeRange.y));

    // With a finger down the target is the view itself, so the bounds do not pull against the
    // drag.
    const Vec2 offset = b == 0 ? BoundsOffset(screen) : Vec2{0, 0};
    const Vec2 view = ViewPosition();
    const Vec2 pulled = animation::SmoothDamp(view, view + offset, elasticVelocity_, dt, dt, ElasticMaxSpeed);
    // A result that is not finite is dropped before it can reach the camera's position.
    if (Finite(pulled)) MoveView(pulled - view);
}

void GamePageCamera::Glide(float dt) {
    momentumTimer_ += dt;
    const float q = momentumTimer_ / settings_.momentumDuration;
    if (q >= 1) {
        isMomentumActive_ = false;
        return;
    }
    const float c = settings_.momentumCurve.Evaluate(q);
    // The velocity is that of the fingers, and the view moves the opposite way so that the world
    // follows them. The curve scales it by the share of the duration gone by.
    MoveView(-c * momentumVelocity_ * dt);
}

void GamePageCamera::Pan(int count, Vec2 screen, float dt) {
    const Vec2 last = MeanOf(lastFramePositions_, count);
    const Vec2 current = MeanOf(currentFramePositions_, count);
    const Vec2 delta = PixelToWorld(current - last, screen, Size(), false);
    const float dx = settings_.disableHorizontalMovement ? 0 : delta.x;
    MoveView({-dx, -delta.y});
    // A frame with no time measures no speed; its division would poison the velocity for good.
    if (dt > 0) {
        momentumVelocity_ = animation::SmoothDamp(momentumVelocity_, Vec2{dx / dt, delta.y / dt},
                                                  velocitySmoothVelocity_, settings_.velocitySmoothTime, dt);
    }
    if (!beginDragCameraPosition_) beginDragCameraPosition_ = ViewPosition();
}

void GamePageCamera::Pinch(Vec2 screen) {
    if (!lastFramePositions_[0] || !lastFramePositions_[1] || !currentFramePositions_[0] ||
        !currentFramePositions_[1]) {
        return;
    }
    const float size = Size();
    const Vec2 l0 = PixelToWorld(*lastFramePositions_[0], screen, size, false);
    const Vec2 l1 = PixelToWorld(*lastFramePositions_[1], screen, size, false);
    const Vec2 c0 = PixelToWorld(*currentFramePositions_[0], screen, size, false);
    const Vec2 c1 = PixelToWorld(*currentFramePositions_[1], screen, size, false);
    const float before = glm::length(l0 - l1);
    if (!(before > 0)) return;
    const float r = glm::length(c0 - c1) / before;
    // Fingers that meet on one point would zoom out without end.
    if (!(r > 0) || !std::isfinite(r)) return;
    // Fingers twice as far apart give r = 2 and halve the size.
    SetSize(size / r);
    const Vec2 g = PixelToWorld(*currentFramePositions_[0], screen, Size(), true);
    const Vec2 h = PixelToWorld(*currentFramePositions_[1], screen, Size(), true);
    // Keeps the world point between the fingers in place. With r = 2 and a midpoint 2 units from
    // the centre at the new size, that point was 4 units away before, so the view moves 2 units
    // towards it.
    MoveView(-(1 - r) * (g + h) * 0.5f);
}

void GamePageCamera::WheelPinch(Vec2 screen) {
    const auto [centre, r] = *wheel_;
    wheel_.reset();
    const float size = Size();
    const float zoomed = std::clamp(size / r, settings_.orthographicSizeRange.x, settings_.orthographicSizeRange.y);
    if (zoomed == size) return;
    // The ratio is taken again after clamping, so the shift matches the zoom that really happened:
    // from size 4 with r = 2 and a lower limit of 3.5, it is about 1.14.
    const float applied = size / zoomed;
    SetSize(zoomed);
    MoveView(-(1 - applied) * PixelToWorld(centre, screen, Size(), true));
}

void GamePageCamera::EndDrag() {
    // A glide needs both a drag in progress and enough speed; this must be read before the start
    // position is reset below.
    if (beginDragCameraPosition_ && glm::length(momentumVelocity_) > settings_.minimumVelocityForMomentum) {
        momentumTimer_ = 0;
        isMomentumActive_ = true;
    }
    beginDragCameraPosition_.reset();
    SetBlocker(false);
}

void GamePageCamera::SetBlocker(bool on) {
    if (scene::Node* blocker = settings_.isDraggingRaycastBlocker.Get()) blocker->SetActive(on);
}

Vec2 GamePageCamera::BoundsOffset(Vec2 screen) const {
    const Vec2 view = ViewPosition();
    const float size = Size();
    const float aspect = screen.x / screen.y;
    // Picks the corner farthest from the origin by extending each axis on the side the view
    // already leans to.
    const float x = view.x > 0 ? view.x + size * aspect : view.x - size * aspect;
    const float y = view.y > 0 ? view.y + size : view.y - size;
    const float d = glm::length(Vec2{x, y});
    if (!(d > settings_.maxDistanceFromCenter)) return {0, 0};
    const glm::vec3 toOrigin{-view.x, -view.y, settings_.cameraDistance};
    const float length = glm::length(toOrigin);
    if (length <= 1e-5f) return {0, 0};
    const glm::vec3 n = toOrigin / length;
    // The depth part of n shortens the sideways pull: 10 units above the origin at camera distance
    // 10, an excess of 2 pulls down by about 1.41.
    return Vec2{n.x, n.y} * (d - settings_.maxDistanceFromCenter);
}

}  // namespace px::presentation::camera
