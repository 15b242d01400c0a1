#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::world {

// A place the real camera may look from: its node's world position and a half height. The CameraBrain shows the
// enabled one of highest priority. With a follow target it moves its node toward the target (plus the offset)
// each frame, smoothed over `damping` seconds, or at once when damping is 0. A follow target that is destroyed
// leaves the camera where it was.
class VirtualCamera final : public scene::Component {
public:
    struct Settings {
        int priority = 10;
        // Half the visible height, in world units.
        float size = 5;
        scene::Ref<scene::Node> follow;
        Vec2 followOffset{0, 0};
        float damping = 0;
    };

    explicit VirtualCamera(Settings settings);

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    float Size() const { return size_; }
    // Ignores a size that is not positive and finite (a pinch of zero spread, a zoom over no time).
    void SetSize(float size);
    Vec2 Position() const;
    // Ignores a point that is not finite.
    void SetPosition(Vec2 position);
    // Ignores a movement that is not finite.
    void Move(Vec2 by);

    const scene::Ref<scene::Node>& Follow() const { return follow_; }
    void SetFollow(scene::Ref<scene::Node> target, Vec2 offset = {0, 0});
    float Damping() const { return damping_; }
    void SetDamping(float seconds) { damping_ = seconds; }

    // One step of following; the brain calls it for every enabled camera each frame, before choosing.
    void StepFollow(float deltaTime);

private:
    int priority_;
    float size_ = 5;
    scene::Ref<scene::Node> follow_;
    Vec2 followOffset_;
    float damping_;
    Vec2 velocity_{0, 0};
};

}  // namespace px::world
