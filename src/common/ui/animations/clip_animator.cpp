/*
 * Feeds the given clips to a player, which each update advances by the frame's delta.
 */
#include "common/ui/animations/clip_animator.h"

#include "engine/app/frame_time.h"

namespace px::ui_kit {

ClipAnimator::ClipAnimator(Settings settings)
    : bindings_(settings.bindings),
      player_(std::move(settings.bindings)),
      defaultClip_(std::move(settings.defaultClip)) {
    // Taken before the loop moves the clips away. Without clips first_ stays null, and so does
    // DefaultClip when no name is set.
    if (!settings.clips.empty()) first_ = settings.clips.front();
    for (auto& clip : settings.clips) player_.Add(std::move(clip));
}

const animation::AnimationClip* ClipAnimator::DefaultClip() const {
    if (defaultClip_.empty()) return first_.get();
    return player_.Find(defaultClip_);
}

void ClipAnimator::Update() {
    player_.Update(Time().delta);
}

}  // namespace px::ui_kit
