#include "common/ui/screen_effects/screen_effect.h"

#include "core/log/log.h"

namespace px::ui_kit {

tasks::Task<> ScreenEffect::Play() {
    if (isPlaying_.Value()) {
        log::Warning("Screen effect is already playing!");
        return tasks::Task<>::Completed();
    }
    completionSource_.emplace();
    tasks::Task<> played = completionSource_->GetTask();
    isPlaying_.Set(true);
    return played;
}

void ScreenEffect::MarkAsCompleted() {
    // Idle before the awaiters resume, so that one of them may play the effect again at once.
    std::optional<tasks::CompletionSource<>> finished = std::move(completionSource_);
    completionSource_.reset();
    isPlaying_.Set(false);
    if (finished) finished->TrySetResult();
}

}  // namespace px::ui_kit
