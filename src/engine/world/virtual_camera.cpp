/*
 * Holds a camera position on a node and moves it after a target. Position changes go through
 * SetPosition, which turns away non-finite points, so one bad value cannot stick in the node.
 * StepFollow carries velocity_ from one step to the next for the smoothing.
 */
#include "engine/world/virtual_camera.h"

#include <cmath>

#include "engine/animation/smooth_damp.h"

namespace px::world {
namespace {

bool Finite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

VirtualCamera::VirtualCamera(Settings settings)
    : priority_(settings.priority),
      follow_(std::move(settings.follow)),
      followOffset_(settings.followOffset),
      damping_(settings.damping) {
    SetSize(settings.size);
}

void VirtualCamera::SetSize(float size) {
    if (std::isfinite(size) && size > 0) size_ = size;
}

Vec2 VirtualCamera::Position() const {
    return GetNode().WorldPosition();
}

void VirtualCamera::SetPosition(Vec2 position) {
    if (Finite(position)) GetNode().SetWorldPosition(position);
}

void VirtualCamera::Move(Vec2 by) {
    if (Finite(by)) SetPosition(Position() + by);
}

void VirtualCamera::SetFollow(scene::Ref<scene::Node> target, Vec2 offset) {
    follow_ = std::move(target);
    followOffset_ = offset;
    // Speed built up toward the old target must not carry over to the new one.
    velocity_ = {0, 0};
}

void VirtualCamera::StepFollow(float deltaTime) {
    scene::Node* target = follow_.Get();
    if (!target) return;
    const Vec2 goal = target->WorldPosition() + followOffset_;
    if (!Finite(goal)) return;
    // Written as a negation so that a NaN damping also jumps straight to the goal.
    if (!(damping_ > 0)) {
        SetPosition(goal);
        velocity_ = {0, 0};
        return;
    }
    // Without elapsed time the velocity is kept, and the next step goes on from it.
    if (!(deltaTime > 0) || !std::isfinite(deltaTime)) return;
    SetPosition(animation::SmoothDamp(Position(), goal, velocity_, damping_, deltaTime));
    if (!Finite(velocity_)) velocity_ = {0, 0};
}

}  // namespace px::world
