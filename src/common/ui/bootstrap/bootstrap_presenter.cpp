/*
 * Animates the loading bar on its own clock and switches the error panels on a retry. The first
 * positive progress launches the bar routine; reported values are otherwise just recorded, and the
 * routine reads the latest one to choose its speed.
 */
#include "common/ui/bootstrap/bootstrap_presenter.h"

#include "core/tasks/scheduler.h"

namespace px::ui_kit {

namespace {

void SetActive(const scene::Ref<scene::Node>& node, bool active) {
    // An empty reference is skipped, which lets a container be left unset.
    if (scene::Node* found = node.Get()) found->SetActive(active);
}

}  // namespace

void BootstrapPresenter::Start() {
    SetActive(settings_.genericErrorContainer, false);
    SetActive(settings_.networkErrorContainer, false);
    if (settings_.bootstrapper) {
        subscriptions_ += settings_.bootstrapper->Progress().Subscribe(
            [this](float progress) { OnLoadingProgressChanged(progress); });
        subscriptions_ += settings_.bootstrapper->OnRetry().Subscribe([this] { OnRetry(); });
    }
    loadingSpeedFactor_ = 1;
}

void BootstrapPresenter::OnDestroyed() {
    // The bag also holds the fill bar's follow of bar_, so this ends that link too.
    subscriptions_.Clear();
}

void BootstrapPresenter::OnLoadingProgressChanged(float progress) {
    if (progress > 0 && !hasBarLoaded_) StartRoutine(&BootstrapPresenter::StartLoadingBarProgress, this).Forget();
    lastBootstrapProgress_ = progress;
}

tasks::Task<> BootstrapPresenter::StartLoadingBarProgress() {
    hasBarLoaded_ = true;
    // The property must exist before the fill bar's model is set to follow it.
    bar_.emplace(0.0f);
    rx::Subscription follow;
    if (auto* fillBar = settings_.fillBar.Get()) follow = fillBar->Model().Set(*bar_);
    // The bar keeps its last value after the routine ends, so the follow lives as long as the presenter.
    subscriptions_ += std::move(follow);
    while (bar_->Value() < 1) {
        // With a frame of 0.1 seconds the bar gains about 0.033 at factor 1, 0.067 at 2 and 0.017
        // at 0.5. The factor is chosen anew each frame, so the speed changes as soon as the real
        // progress crosses one half.
        if (bar_->Value() > 0.5f) loadingSpeedFactor_ = GetLoadingSpeedFactor();
        bar_->Set(bar_->Value() + tasks::CurrentScheduler().DeltaTime() * loadingSpeedFactor_ / DefaultLoadingTime);
        co_await tasks::NextFrame();
    }
}

float BootstrapPresenter::GetLoadingSpeedFactor() const {
    if (lastBootstrapProgress_ > 0.5f) return 2.0f;
    if (lastBootstrapProgress_ < 0.5f) return 0.5f;
    // Progress of exactly one half keeps the normal speed.
    return 1.0f;
}

void BootstrapPresenter::OnRetry() {
    SetActive(settings_.initialLoadingTextContainer, false);
    // Only a failure to reach the network may blame it; anything else keeps the generic words.
    const bool network =
        settings_.bootstrapper->RetryCount().Value() > 1 && settings_.bootstrapper->LastFailureIsNetwork();
    // Both panels follow one flag, so one shows as the other hides.
    SetActive(settings_.genericErrorContainer, !network);
    SetActive(settings_.networkErrorContainer, network);
}

}  // namespace px::ui_kit
