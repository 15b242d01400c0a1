#pragma once

#include <deque>
#include <map>
#include <memory>

#include "common/action_queues/action_queue_base.h"

namespace px::action_queues {

// Runs one item at a time, in the order the items joined. Items of one frame join in ascending priority; an item
// that ties with one already in the batch takes the key priority + 0.001 (then + 0.002, ...) as 32-bit float sums,
// the step growing tenfold whenever an addition no longer changes the key.
class SequentialActionQueue final : public ActionQueueBase {
public:
    using ActionQueueBase::ActionQueueBase;

private:
    void EnqueuePrioritizedTasksThisFrame(float priority, std::unique_ptr<IEnqeuedAction> item) override;
    void ResolvePrioritizedTasksThisFrame() override;
    bool HasJoined() const override { return !enqueuedTasks_.empty(); }
    bool HasBatch() const override { return !enqueuedPrioritizedTasksThisFrame_.empty(); }
    tasks::Task<> RunFirstJoined() override;

    std::deque<std::unique_ptr<IEnqeuedAction>> enqueuedTasks_;
    std::map<float, std::unique_ptr<IEnqeuedAction>> enqueuedPrioritizedTasksThisFrame_;
};

}  // namespace px::action_queues
