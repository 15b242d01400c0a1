#pragma once

#include "core/rx/subscription.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/task.h"
#include "engine/animation/tween.h"

namespace px::ui_kit {

// A task that completes when a tween ends, however it ends (at once for one that has already ended). Keep it as
// a local of the coroutine that awaits it.
class TweenCompletion {
public:
    explicit TweenCompletion(const animation::Tween& tween) {
        if (tween.IsPlaying()) {
            ended_ = tween.OnEnded([this](animation::TweenEnd) { done_.TrySetResult(); });
        } else {
            done_.TrySetResult();
        }
    }
    TweenCompletion(const TweenCompletion&) = delete;
    TweenCompletion& operator=(const TweenCompletion&) = delete;

    tasks::Task<> GetTask() const { return done_.GetTask(); }

private:
    tasks::CompletionSource<> done_;
    rx::Subscription ended_;
};

}  // namespace px::ui_kit
