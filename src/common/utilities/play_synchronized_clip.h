#pragma once

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace px::utilities {

// Samples a clip every frame at the engine's time since start, modulo the clip's length, so that every instance
// shows the same phase.
class PlaySynchronizedClip final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<const animation::AnimationClip> clip;
        // Where the clip's properties go, usually on this component's node.
        animation::ClipBindings bindings;
    };

    explicit PlaySynchronizedClip(Settings settings) : settings_(std::move(settings)) {}

protected:
    void Update() override;

private:
    Settings settings_;
};

}  // namespace px::utilities
