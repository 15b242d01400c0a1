#pragma once

#include <memory>
#include <vector>

#include "common/action_queues/action_queue.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

namespace px::action_queues {

// What both queues share: their state flags, the gate that holds them while other queues run, and the frame timing
// of a batch. A subclass keeps the batch and the items that have joined, and runs the next of them.
class ActionQueueBase : public IActionQueue {
public:
    // The queue starts no further item while any prioritized queue is running or the external flag is true, and goes
    // on once all are false; an item already running is not interrupted. A null flag never blocks.
    explicit ActionQueueBase(std::vector<std::shared_ptr<IActionQueue>> prioritizedQueues = {},
                             std::shared_ptr<const rx::ReadOnlyProperty<bool>> isQueueBlockedExternal = nullptr);
    ActionQueueBase(const ActionQueueBase&) = delete;
    ActionQueueBase& operator=(const ActionQueueBase&) = delete;

    const rx::ReadOnlyProperty<bool>& IsRunning() const final { return isRunning_; }
    const rx::ReadOnlyProperty<bool>& IsEmpty() const final { return isEmpty_; }

protected:
    // Resolves the batch at the next post-late-update point: the next frame's when that point is running now.
    void ResolveAtNextPostLateUpdate();
    // Starts working off the joined items unless the queue already does.
    void TryRunNextTask();
    void MarkNotEmpty() { isEmpty_.Set(false); }

    virtual void ResolvePrioritizedTasksThisFrame() = 0;
    virtual bool HasJoined() const = 0;
    virtual bool HasBatch() const = 0;
    // Runs the next item (or group) of those that have joined; there is at least one.
    virtual tasks::Task<> RunFirstJoined() = 0;

private:
    tasks::Task<> ResolveLater();
    tasks::Task<> RunNextTask();
    tasks::Task<> WaitUntilUnblocked();
    bool ComputeBlocked() const;

    rx::Property<bool> isRunning_{false};
    rx::Property<bool> isEmpty_{true};
    std::vector<std::shared_ptr<IActionQueue>> prioritizedQueues_;
    std::shared_ptr<const rx::ReadOnlyProperty<bool>> isQueueBlockedExternal_;
    rx::Property<bool> isQueueBlocked_{false};
    rx::SubscriptionBag gateSubscriptions_;
    // Last, so that the queue's coroutines end before the state they use.
    tasks::Scope scope_;
};

}  // namespace px::action_queues
