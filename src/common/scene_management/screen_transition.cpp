/*
 * Runs one transition at a time as a coroutine that pauses at two completion sources, one for each
 * animated phase, and awaits the joined delays between them. Raising a phase's flag asks for its
 * animation; the matching mark completes the source and resumes the coroutine.
 */
#include "common/scene_management/screen_transition.h"

#include <stdexcept>
#include <utility>

#include "core/tasks/when.h"

namespace px::scene_management {

tasks::Task<> ScreenTransition::OpenTransition(Delay openDelay) {
    return scope_.Start(&ScreenTransition::Run, this, std::move(openDelay));
}

tasks::Task<> ScreenTransition::Run(Delay openDelay) {
    // Checked before anything is touched, so a refused call leaves the running transition's delays
    // alone.
    if (isTransitioning_.Value()) throw std::logic_error("Transition is already in progress.");
    isTransitioning_.Set(true);
    delays_.push_back(std::move(openDelay));

    if (!startTransitionCompletionSource_) startTransitionCompletionSource_.emplace();
    // The task is taken before the flag goes up: a subscriber may mark the phase inside Set(true),
    // which empties the optional, and the await below then finds the task already done.
    tasks::Task<> started = startTransitionCompletionSource_->GetTask();
    isStartTransitionActive_.Set(true);
    co_await started;

    try {
        co_await RunDelays();
    } catch (...) {
        // Emptied before EndTransition, because a waiter resumed there may open the next
        // transition, whose delay must not be cleared or mixed with these.
        delays_.clear();
        delayTasks_.clear();
        EndTransition();
        throw;
    }
    delays_.clear();
    delayTasks_.clear();

    if (!completeTransitionCompletionSource_) completeTransitionCompletionSource_.emplace();
    tasks::Task<> completed = completeTransitionCompletionSource_->GetTask();
    isCompleteTransitionActive_.Set(true);
    co_await completed;
    EndTransition();
}

tasks::Task<> ScreenTransition::RunDelays() {
    // Delays added by these calls or while they run come too late for this transition.
    const size_t count = delays_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, since the call may reach AddDelay, and growing delays_ would invalidate a
        // reference.
        const Delay delay = delays_[i];
        delayTasks_.push_back(delay ? delay() : tasks::Task<>::Completed());
    }
    co_await tasks::WhenAll(delayTasks_);
}

void ScreenTransition::EndTransition() {
    // Lowered before the waiters resume, so that one of them can open a new transition. Waiters
    // get a plain result even when a delay failed.
    isTransitioning_.Set(false);
    for (tasks::CompletionSource<>& waiter : std::exchange(completionWaiters_, {})) waiter.TrySetResult();
}

void ScreenTransition::AddDelay(Delay delay) {
    if (!isTransitioning_.Value()) throw std::logic_error("Cannot add delay when not transitioning.");
    delays_.push_back(std::move(delay));
}

tasks::Task<> ScreenTransition::AwaitTransitionCompletion() {
    if (!isTransitioning_.Value()) throw std::logic_error("Cannot await transition when not transitioning.");
    return completionWaiters_.emplace_back().GetTask();
}

void ScreenTransition::MarkStartTransitionCompleted() {
    Mark(startTransitionCompletionSource_, isStartTransitionActive_);
}

void ScreenTransition::MarkCompleteTransitionCompleted() {
    Mark(completeTransitionCompletionSource_, isCompleteTransitionActive_);
}

void ScreenTransition::Mark(std::optional<tasks::CompletionSource<>>& source, rx::Property<bool>& active) {
    // The phase's flag is down and its source forgotten before the transition goes on inside TrySetResult.
    std::optional<tasks::CompletionSource<>> completing = std::exchange(source, std::nullopt);
    active.Set(false);
    if (completing) completing->TrySetResult();
}

}  // namespace px::scene_management
