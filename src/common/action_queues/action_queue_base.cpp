/*
 * Moves work from a frame's batch to completion: a one-shot coroutine waits for the frame point,
 * has the subclass join its batch, then starts a drain loop unless one is going. The loop runs
 * joined items until none is left and stops at the gate before an item while the queue is blocked.
 * The running flag spans the whole loop, waits at the gate included, so a second loop cannot
 * start.
 */
#include "common/action_queues/action_queue_base.h"

#include <algorithm>
#include <utility>

#include "core/tasks/completion_source.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"

namespace px::action_queues {

ActionQueueBase::ActionQueueBase(std::vector<std::shared_ptr<IActionQueue>> prioritizedQueues,
                                 std::shared_ptr<const rx::ReadOnlyProperty<bool>> isQueueBlockedExternal)
    : prioritizedQueues_(std::move(prioritizedQueues)), isQueueBlockedExternal_(std::move(isQueueBlockedExternal)) {
    std::erase(prioritizedQueues_, nullptr);
    // Recomputes from every source instead of using the reported value: with two prioritized
    // queues running, the end of one must not open the gate.
    auto update = [this] { isQueueBlocked_.Set(ComputeBlocked()); };
    for (const auto& queue : prioritizedQueues_) gateSubscriptions_ += queue->IsRunning().Subscribe(update);
    if (isQueueBlockedExternal_) gateSubscriptions_ += isQueueBlockedExternal_->Subscribe(update);
}

bool ActionQueueBase::ComputeBlocked() const {
    const bool anyRunning =
        std::ranges::any_of(prioritizedQueues_, [](const auto& q) { return q->IsRunning().Value(); });
    return anyRunning || (isQueueBlockedExternal_ && isQueueBlockedExternal_->Value());
}

void ActionQueueBase::ResolveAtNextPostLateUpdate() {
    scope_.Start(&ActionQueueBase::ResolveLater, this).Forget();
}

tasks::Task<> ActionQueueBase::ResolveLater() {
    co_await tasks::Yield(tasks::FramePoint::PostLateUpdate);
    ResolvePrioritizedTasksThisFrame();
    TryRunNextTask();
}

void ActionQueueBase::TryRunNextTask() {
    if (isRunning_.Value()) return;
    isRunning_.Set(true);
    scope_.Start(&ActionQueueBase::RunNextTask, this).Forget();
}

tasks::Task<> ActionQueueBase::RunNextTask() {
    // Items that finish at once are followed by the next at the same moment, all within one frame point.
    while (HasJoined()) {
        isEmpty_.Set(false);
        if (isQueueBlocked_.Value()) co_await WaitUntilUnblocked();
        co_await RunFirstJoined();
    }
    isRunning_.Set(false);
    // Work enqueued during the last item is still in the batch; its own pending resolve starts the
    // next loop.
    isEmpty_.Set(!HasBatch());
}

tasks::Task<> ActionQueueBase::WaitUntilUnblocked() {
    // Declared before the subscription, whose callback refers to it, so it is destroyed after it.
    tasks::CompletionSource<> open;
    rx::Subscription watch = isQueueBlocked_.Subscribe([&open](bool blocked) {
        if (!blocked) open.TrySetResult();
    });
    co_await open.GetTask();
}

}  // namespace px::action_queues
