#pragma once

#include <memory>

#include "common/scene_management/screen_transition.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/app/frame_time.h"

namespace px::scene_management {

// Plays a transition's phases: whenever a phase becomes active it plays that phase's clip and, once the clip's
// length has passed in scaled time, marks the phase completed on the current model.
class ScreenTransitionPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IScreenTransition>> {
public:
    struct Settings {
        ModelSettings model;
        // Where the clips' properties go.
        animation::ClipBindings bindings;
        std::shared_ptr<const animation::AnimationClip> startTransitionClip;
        std::shared_ptr<const animation::AnimationClip> completeTransitionClip;
    };
    explicit ScreenTransitionPresenter(Settings settings);

protected:
    void OnModelChanged(const std::shared_ptr<IScreenTransition>& transition) override;
    void Update() override { animation_.Update(Time().delta); }

private:
    tasks::Task<> PlayPhase(bool start);

    animation::ClipPlayer animation_;
    std::shared_ptr<const animation::AnimationClip> startTransitionClip_;
    std::shared_ptr<const animation::AnimationClip> completeTransitionClip_;
};

}  // namespace px::scene_management
