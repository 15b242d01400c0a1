/*
 * Clip playback runs on the ClipAnimator while its routine here only waits out the clip's length
 * in scaled time. A composite holds its children's routines and steps them until a shared counter
 * reaches zero.
 */
#include "common/ui/animations/clip_animations.h"

#include "core/tasks/scheduler.h"

namespace px::ui_kit {

tasks::Routine PlayClipAnimation::Play(std::function<void()> onComplete) {
    ClipAnimator& animator = *settings_.animator;
    animator.Play(settings_.clip->Name());
    co_await tasks::Delay(settings_.clip->Length(), tasks::DelayClock::Scaled);
    if (onComplete) onComplete();
}

void PlayClipAnimation::Skip() {
    if (settings_.animator && settings_.clip) settings_.animator->Sample(*settings_.clip, 1.0f);
}

tasks::Routine CompositeAnimation::Play(std::function<void()> onComplete) {
    int running = static_cast<int>(settings_.animations.size());
    std::vector<tasks::Routine> children;
    children.reserve(settings_.animations.size());
    // Each callback writes to running in this coroutine's frame, so a child's routine must not
    // outlive it; the vector in the same frame owns them all.
    for (const auto& child : settings_.animations) children.push_back(child->Play([&running] { --running; }));
    for (;;) {
        // An empty list starts at 0, so onComplete runs on the first pass without a frame's wait.
        if (running <= 0) {
            if (onComplete) onComplete();
            co_return;
        }
        for (tasks::Routine& child : children) child.Step();
        co_await tasks::NextFrame();
    }
}

void CompositeAnimation::Skip() {
    for (const auto& child : settings_.animations) child->Skip();
}

void CompositeAnimation::Reset() {
    for (const auto& child : settings_.animations) child->Reset();
}

}  // namespace px::ui_kit
