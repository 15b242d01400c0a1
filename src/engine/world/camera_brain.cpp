/*
 * Chooses a virtual camera each step and writes its position and size to the Camera2D, either
 * directly or as a blend from a stored starting shot. The choice is kept in live_ between steps,
 * so only a change of pick starts a blend.
 */
#include "engine/world/camera_brain.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/world/camera_2d.h"

namespace px::world {

void CameraBrain::Step(float deltaTime, std::span<VirtualCamera* const> cameras) {
    if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras) {
        if (!camera->Enabled()) continue;
        camera->StepFollow(deltaTime);
        // Equal priorities go to the later camera: 10, 20, 20 picks the third.
        if (!best || camera->Priority() >= best->Priority()) best = camera;
    }
    Camera2D* camera = GetNode().Get<Camera2D>();
    if (!camera) return;

    if (best && best != live_.Get()) {
        const bool cut = !placed_ || !(settings_.blendSeconds > 0);
        // Read from the camera itself, so a pick that changes in mid-blend continues from the
        // point reached without a jump.
        from_ = {camera->Position(), camera->Size()};
        live_ = best;
        elapsed_ = 0;
        blending_ = !cut;
    }
    VirtualCamera* live = live_.Get();
    if (!live || !live->Enabled()) {
        blending_ = false;
        return;
    }
    const Shot target{live->Position(), live->Size()};
    if (!blending_) {
        Apply(*camera, target);
        return;
    }
    elapsed_ += deltaTime;
    const float t = std::clamp(elapsed_ / settings_.blendSeconds, 0.0f, 1.0f);
    const float progress = animation::Evaluate(settings_.ease, t);
    // The target is read anew each step; halfway from size 5 to 10 gives 7.5.
    Apply(*camera, {from_.position + (target.position - from_.position) * progress,
                    from_.size + (target.size - from_.size) * progress});
    if (t >= 1) blending_ = false;
}

void CameraBrain::Apply(Camera2D& camera, const Shot& shot) {
    camera.SetPosition(shot.position);
    camera.SetSize(shot.size);
    placed_ = true;
}

}  // namespace px::world
