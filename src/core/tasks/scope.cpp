/*
 * Starts coroutines in a scope and ends them together. The run context names the scope while a
 * Task coroutine is created; a Routine is adopted explicitly, then resumed.
 */
#include "core/tasks/scope.h"

#include <stdexcept>

namespace px::tasks {

Scope::StartingHere::StartingHere(Scope& scope) noexcept
    : previous_(std::exchange(detail::CurrentRunContext().starting, &scope)) {}

Scope::StartingHere::~StartingHere() {
    detail::CurrentRunContext().starting = previous_;
}

Task<> Scope::Start(Routine routine) {
    if (!routine.handle_) throw std::logic_error("starting an empty routine");
    detail::RoutinePromise& promise = routine.handle_.promise();
    if (promise.started_) throw std::logic_error("starting a routine that was stepped by hand");
    std::exchange(routine.handle_, {});
    promise.started_ = true;
    promise.stepped_ = false;
    promise.AdoptInto(*this);
    // The task takes its reference to the core before the first run, since the coroutine may
    // already finish inside Resume.
    Task<> task = detail::TaskAccess::Wrap(promise.TypedCore());
    promise.Resume();
    return task;
}

void Scope::Cancel() noexcept {
    // Every coroutine is doomed before any is destroyed: destroying one wakes its awaiters, and those of this scope
    // must not resume.
    detail::List<detail::FrameBase> dying;
    while (detail::FrameBase* frame = frames_.PopFront()) {
        frame->MarkDoomed();
        dying.PushBack(*frame);
    }
    while (detail::FrameBase* frame = dying.PopFront()) {
        // A frame that is still running cannot be destroyed under itself; its doomed mark ends it
        // at its next wait.
        if (!frame->running_) frame->DestroyCancelled();
    }
}

bool Scope::StopFrame(detail::FrameBase* frame) noexcept {
    // A finished task gives null here, because Finish clears the core's frame.
    if (frame == nullptr || frame->scope_ != this) return false;
    frame->Cancel();
    return true;
}

}  // namespace px::tasks
