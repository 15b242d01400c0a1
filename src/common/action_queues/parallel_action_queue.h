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
    using Group = std::vector<std::unique_ptr<EnqueuedAction>>;

    void EnqueuePrioritizedThisFrame(float priority, std::unique_ptr<EnqueuedAction> item) override;
    void ResolvePrioritizedThisFrame() override;
    bool HasJoined() const override { return !enqueuedActions_.empty(); }
    bool HasBatch() const override { return !batch_.empty(); }
    tasks::Task<> RunNext() override;
    Group TakeSpareGroup();

    std::map<float, Group> enqueuedActions_;
    std::map<float, Group> batch_;
    std::vector<Group> spareGroups_;
};

}  // namespace px::action_queues
