/*
 * Ends a task once, wakes its waiters inline and gives the outcome to whoever asks; a failure that
 * nobody asked for is logged when the core is destroyed.
 */
#include "core/tasks/task_core.h"

#include <stdexcept>

#include "core/log/log.h"
#include "core/tasks/cancellation.h"

namespace px::tasks::detail {

CoreBase::~CoreBase() {
    if (status_ != TaskStatus::Failed || observed_) return;
    try {
        std::rethrow_exception(error_);
    } catch (...) {
        log::CurrentException("An unawaited task failed");
    }
}

bool CoreBase::Finish(TaskStatus status) noexcept {
    if (status_ != TaskStatus::Pending) return false;
    // Set before the wake-ups, because a resumed awaiter calls ThrowIfUnsuccessful, which throws
    // logic_error while the status is pending.
    status_ = status;
    frame_ = nullptr;
    // A woken waiter may drop the last other reference.
    const CorePtr<CoreBase> keep(this);
    while (Waiter* waiter = waiters_.PopFront()) waiter->Wake();
    return true;
}

void CoreBase::ThrowIfUnsuccessful() {
    switch (status_) {
        case TaskStatus::Succeeded: return;
        case TaskStatus::Failed: observed_ = true; std::rethrow_exception(error_);
        case TaskStatus::Cancelled: throw CancelledError();
        case TaskStatus::Pending: break;
    }
    throw std::logic_error("the task has not finished");
}

}  // namespace px::tasks::detail
