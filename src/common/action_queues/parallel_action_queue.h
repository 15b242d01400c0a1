#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/action_queues/action_queue_base.h"

namespace px::action_queues {

// Runs one priority group at a time, lowest priority first, the items of a group side by side; the next group
// starts when every item of the running one has ended. A group that joins with the priority of a group still
// waiting joins that group; one with a lower priority than the waiting groups runs before them.
class ParallelActionQueue final : public ActionQueueBase {
public:
    using ActionQueueBase::ActionQueueBase;

private:
    using Group = std::vector<std::unique_ptr<IEnqeuedAction>>;

    void EnqueuePrioritizedTasksThisFrame(float priority, std::unique_ptr<IEnqeuedAction> item) override;
    void ResolvePrioritizedTasksThisFrame() override;
    bool HasJoined() const override { return !enqueuedTasks_.empty(); }
    bool HasBatch() const override { return !enqueuedPrioritizedTasksThisFrame_.empty(); }
    tasks::Task<> RunFirstJoined() override;
    Group GetOrCreateEnqueueActionList();

    std::map<float, Group> enqueuedTasks_;
    std::map<float, Group> enqueuedPrioritizedTasksThisFrame_;
    std::vector<Group> enqueueActionListPool_;
};

}  // namespace px::action_queues
