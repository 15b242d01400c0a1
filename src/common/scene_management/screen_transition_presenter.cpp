/*
 * Turns a transition's phase flags into clip playback and answers each finished phase with its
 * mark. OnModelChanged ties a routine to each flag, and PlayPhase waits out the clip before the
 * mark lets the transition go on.
 */
#include "common/scene_management/screen_transition_presenter.h"

#include <utility>

#include "core/tasks/scheduler.h"
#include "engine/app/frame_time.h"

namespace px::scene_management {

ScreenTransitionPresenter::ScreenTransitionPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      animation_(std::move(settings.bindings)),
      startTransitionClip_(std::move(settings.startTransitionClip)),
      completeTransitionClip_(std::move(settings.completeTransitionClip)) {
    if (startTransitionClip_) animation_.Add(startTransitionClip_);
    if (completeTransitionClip_) animation_.Add(completeTransitionClip_);
}

void ScreenTransitionPresenter::OnModelChanged(const std::shared_ptr<IScreenTransition>& transition) {
    ModelSubscriptions() += transition->IsStartTransitionActive().Subscribe([this](bool active) {
        if (active) StartRoutine(&ScreenTransitionPresenter::PlayPhase, this, true).Forget();
    });
    ModelSubscriptions() += transition->IsCompleteTransitionActive().Subscribe([this](bool active) {
        if (active) StartRoutine(&ScreenTransitionPresenter::PlayPhase, this, false).Forget();
    });
}

tasks::Task<> ScreenTransitionPresenter::PlayPhase(bool start) {
    const auto& clip = start ? startTransitionClip_ : completeTransitionClip_;
    // A phase without a clip is marked with no wait; leaving out the mark as well would keep the
    // transition waiting for it.
    if (clip) {
        animation_.Play(clip->Name());
        co_await tasks::Delay(static_cast<double>(clip->Length()));
    }
    // The model is read again after the wait, since it may have been replaced or cleared while the
    // clip played.
    if (const std::shared_ptr<IScreenTransition> current = Model().Value()) {
        if (start) {
            current->MarkStartTransitionCompleted();
        } else {
            current->MarkCompleteTransitionCompleted();
        }
    }
}

}  // namespace px::scene_management
