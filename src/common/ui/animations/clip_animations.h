#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/ui/animations/clip_animator.h"
#include "common/ui/animations/serializable_animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/ref.h"

namespace px::ui_kit {

// Plays a clip on an animator and completes after the clip's length of frame time.
class PlayClipAnimation final : public SerializableAnimation {
public:
    struct Settings {
        scene::Ref<ClipAnimator> animator;
        std::shared_ptr<const animation::AnimationClip> clip;
    };
    explicit PlayClipAnimation(Settings settings) : settings_(std::move(settings)) {}

    tasks::Routine Play(std::function<void()> onComplete) override;
    // Samples the clip at one second.
    void Skip() override;
    void Reset() override {}

private:
    Settings settings_;
};

// Plays several animations together. It steps its children itself, once a frame, without honouring their waits:
// a child that waits for its tween counts as done on its second step while the tween runs on, so the composite
// reports completion two frames after it starts (three with a fade in among them).
class CompositeAnimation final : public SerializableAnimation {
public:
    struct Settings {
        std::vector<std::unique_ptr<SerializableAnimation>> animations;
    };
    explicit CompositeAnimation(Settings settings) : settings_(std::move(settings)) {}

    tasks::Routine Play(std::function<void()> onComplete) override;
    void Skip() override;
    void Reset() override;

private:
    Settings settings_;
};

}  // namespace px::ui_kit
