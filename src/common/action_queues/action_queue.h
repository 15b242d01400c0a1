#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "common/action_queues/enqeued_action.h"
#include "core/rx/property.h"
#include "core/tasks/task.h"

namespace px::action_queues {

// Asynchronous work run in a controlled order, so that work which must not overlap runs one piece after another.
//
// Work enqueued during a frame waits in that frame's batch; at the frame's post-late-update point the batch joins
// the queue in ascending priority order (equal priorities keep their enqueue order), behind whatever still waits
// from earlier frames. Priorities are compared as 32-bit floats. Nothing runs inside Enqueue.
//
// The task Enqueue returns ends when the work has run: with its result, or with the error it threw (the queue then
// goes on with the next item; a failure nobody awaits is logged). An item cannot be cancelled; the queue's owner
// ending it cancels the tasks of the items still waiting. Needs an installed scheduler.
class IActionQueue {
public:
    virtual ~IActionQueue() = default;

    // True while the queue works off the items that have joined it.
    virtual const rx::ReadOnlyProperty<bool>& IsRunning() const = 0;
    // True while nothing is queued, waiting in a batch or running.
    virtual const rx::ReadOnlyProperty<bool>& IsEmpty() const = 0;

    // `work` is one of: a factory of a Task<T> (the item ends when that task ends, with its result), a function
    // returning a T, or a callback returning nothing. Gives a Task<T>, or a Task<> for the last.
    template <std::invocable Work>
    auto Enqueue(Work work, int priority) {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (detail::TaskResult<Result>::IsTask) {
            return Add<EnqeuedTask<typename detail::TaskResult<Result>::Type, Work>>(std::move(work), priority);
        } else if constexpr (std::is_void_v<Result>) {
            return Add<EnquedSyncAction<Work>>(std::move(work), priority);
        } else {
            return Add<EnqeuedSyncAction<Result, Work>>(std::move(work), priority);
        }
    }

protected:
    // Takes an item into the current frame's batch.
    virtual void EnqueuePrioritizedTasksThisFrame(float priority, std::unique_ptr<IEnqeuedAction> item) = 0;

private:
    template <typename Item, typename Work>
    auto Add(Work work, int priority) {
        auto item = std::make_unique<Item>(std::move(work));
        auto task = item->GetTask();
        EnqueuePrioritizedTasksThisFrame(static_cast<float>(priority), std::move(item));
        return task;
    }
};

}  // namespace px::action_queues
