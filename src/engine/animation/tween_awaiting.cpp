#include "engine/animation/tween_awaiting.h"

#include <memory>

#include "core/tasks/completion_source.h"

namespace px::animation {

tasks::Task<> WhenEnded(const Tween& tween) {
    if (!tween.IsPlaying()) return tasks::Task<>::Completed();
    // The tween calls its listener once and then lets it go, which frees this state.
    struct Waiting {
        tasks::CompletionSource<> done;
        rx::Subscription ended;
    };
    auto waiting = std::make_shared<Waiting>();
    tasks::Task<> task = waiting->done.GetTask();
    waiting->ended = tween.OnEnded([waiting](TweenEnd end) {
        if (end == TweenEnd::Completed) {
            waiting->done.TrySetResult();
        } else {
            waiting->done.TrySetCancelled();
        }
    });
    return task;
}

}  // namespace px::animation
