/*
 * Each added text starts a routine unless one is already running, and that routine drains the
 * queue one text at a time until it is empty. isDequeuing_ keeps a second routine from starting,
 * and isAwaitingAnimation_ holds the running one until the current text has finished.
 */
#include "common/ui/screen_effects/celebration_text_presenter.h"

#include "core/tasks/scheduler.h"

namespace px::ui_kit {

void CelebrationTextPresenter::OnModelChanged(const std::shared_ptr<ICelebrationTextController>& controller) {
    ModelSubscriptions() += controller->OnTextAdded().Subscribe([this](rx::Unit) {
        if (!isDequeuing_) Dequeue();
    });
}

void CelebrationTextPresenter::Dequeue() {
    const std::shared_ptr<ICelebrationTextController> controller = Model().Value();
    if (!controller) return;
    // Set before the routine starts: a routine that finds the queue empty at once clears the flag,
    // and setting it afterwards would block all later texts.
    isDequeuing_ = true;
    StartRoutine(&CelebrationTextPresenter::DequeueRoutine, this, controller).Forget();
}

// The controller is taken by value so that the routine keeps it alive across its waits.
tasks::Task<> CelebrationTextPresenter::DequeueRoutine(std::shared_ptr<ICelebrationTextController> controller) {
    for (;;) {
        std::optional<DequeuedCelebrationText> dequeued = controller->TryDequeue();
        if (!dequeued) {
            isDequeuing_ = false;
            co_return;
        }
        co_await tasks::WaitUntil([controller] { return controller->CanDisplay().Value(); });
        // Raised before the clip starts, so that a MarkAnimationFinished arriving while it starts
        // is not overwritten.
        isAwaitingAnimation_ = true;
        Show(*dequeued->text);
        // The views hold their own copies: the record may carry the next text.
        dequeued->text.reset();
        if (dequeued->returnAction) dequeued->returnAction();
        if (settings_.animation) settings_.animation->PlayDefault();
        if (settings_.screenEffect && settings_.screenEffect.HasValue()) {
            // The effect is not awaited: it runs beside the clip and does not delay the next text.
            if (const auto effect = settings_.screenEffect.Value()) effect->Play().Forget();
        }
        co_await tasks::WaitUntil([this] {
            // With finishWithClip and no animator set, the text counts as finished at the first
            // check.
            if (settings_.finishWithClip && !(settings_.animation && settings_.animation->IsPlaying()))
                isAwaitingAnimation_ = false;
            return !isAwaitingAnimation_;
        });
    }
}

void CelebrationTextPresenter::Show(const CelebrationText& text) {
    if (settings_.headerText) settings_.headerText->Set(text.header);
    if (settings_.contentText) settings_.contentText->Set(text.content);
    if (settings_.icon) settings_.icon->SetSprite(text.sprite);
    for (const auto& graphic : settings_.primaryColorImages)
        if (graphic) graphic->SetColor(text.primaryColor);
    for (const auto& graphic : settings_.secondaryColorImages)
        if (graphic) graphic->SetColor(text.secondaryColor);
}

}  // namespace px::ui_kit
