/*
 * Moves a fill bar linearly to each progress value the runner reports, on the scheduler's time.
 * Disabling ends both the subscription and the move, and enabling starts from 0 again.
 */
#include "common/ui/bootstrap/bootstrap_loading_bar_presenter.h"

#include <algorithm>

#include "core/tasks/scheduler.h"

namespace px::ui_kit {

void BootstrapLoadingBarPresenter::OnEnabled() {
    SetBar(0);
    if (!settings_.bootstrapper) return;
    subscription_ =
        settings_.bootstrapper->Progress().Subscribe([this](float progress) { OnLoadingProgressChanged(progress); });
}

void BootstrapLoadingBarPresenter::OnDisabled() {
    subscription_.Dispose();
    StopRoutines();
}

void BootstrapLoadingBarPresenter::OnLoadingProgressChanged(float progress) {
    // Two moves at once would both write the bar, so the old one ends first.
    StopRoutines();
    StartRoutine(&BootstrapLoadingBarPresenter::MoveTo, this, progress).Forget();
}

tasks::Task<> BootstrapLoadingBarPresenter::MoveTo(float target) {
    const views::ReactiveAssetReferenceComponent<float>* bar = settings_.fillBar.Get();
    const float start = bar ? bar->Model().Value() : 0.0f;
    float t = 0;
    while (t < settings_.moveDuration) {
        t += tasks::CurrentScheduler().DeltaTime();
        // Going from 0.2 to 0.6 in 0.175 seconds, 0.07 elapsed seconds are a fraction of 0.4 and
        // give 0.36.
        SetBar(start + (target - start) * std::clamp(t / settings_.moveDuration, 0.0f, 1.0f));
        co_await tasks::NextFrame();
    }
    // A moveDuration of 0 skips the loop and lands here directly.
    SetBar(target);
}

void BootstrapLoadingBarPresenter::SetBar(float value) {
    if (auto* bar = settings_.fillBar.Get()) bar->Model().Set(value);
}

}  // namespace px::ui_kit
