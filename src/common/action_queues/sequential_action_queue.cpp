#include "common/action_queues/sequential_action_queue.h"

#include <utility>

namespace px::action_queues {

void SequentialActionQueue::EnqueuePrioritizedThisFrame(float priority, std::unique_ptr<EnqueuedAction> item) {
    float step = 0.001f;
    float key = priority;
    while (batch_.contains(key)) {
        const float sum = key + step;
        if (sum == key) step *= 10;
        key = sum;
    }
    batch_.emplace(key, std::move(item));
    MarkNotEmpty();
    if (batch_.size() == 1) ResolveAtNextPostLateUpdate();
}

void SequentialActionQueue::ResolvePrioritizedThisFrame() {
    for (auto& [key, item] : batch_) enqueuedActions_.push_back(std::move(item));
    batch_.clear();
}

tasks::Task<> SequentialActionQueue::RunNext() {
    const std::unique_ptr<EnqueuedAction> item = std::move(enqueuedActions_.front());
    enqueuedActions_.pop_front();
    // Run takes what the work needs, so the item may go now.
    return item->Run();
}

}  // namespace px::action_queues
