/*
 * Lets a routine's holder resume it one wait at a time, and frees the frame when the holder lets
 * go.
 */
#include "core/tasks/routine.h"

namespace px::tasks {

bool Routine::Step() {
    if (IsDone()) return false;
    promise_type& promise = handle_.promise();
    promise.started_ = true;
    promise.Enter();
    handle_.resume();
    if (!handle_.done()) return true;
    // The finished frame is still there, so its core can be asked; a cancelled end just returns
    // false.
    if (promise.TaskCore().Status() == TaskStatus::Failed) promise.TaskCore().ThrowIfUnsuccessful();
    return false;
}

void Routine::Free() noexcept {
    auto handle = std::exchange(handle_, {});
    if (!handle) return;
    if (handle.done()) {
        handle.destroy();
    } else {
        handle.promise().DestroyCancelled();
    }
}

}  // namespace px::tasks
