#include "common/action_queues/sequential_action_queue.h"

#include <utility>

namespace px::action_queues {

// Gives each item of the batch a unique key, so the map's order is the run order. At priority
// 100000 neighbouring floats are 0.0078125 apart: adding 0.001 changes nothing, the step becomes
// 0.01, and a second item gets 100000.0078125.
void SequentialActionQueue::EnqueuePrioritizedTasksThisFrame(float priority, std::unique_ptr<IEnqeuedAction> item) {
    float step = 0.001f;
    float key = priority;
    while (enqueuedPrioritizedTasksThisFrame_.contains(key)) {
        const float sum = key + step;
        if (sum == key) step *= 10;
        key = sum;
    }
    enqueuedPrioritizedTasksThisFrame_.emplace(key, std::move(item));
    MarkNotEmpty();
    if (enqueuedPrioritizedTasksThisFrame_.size() == 1) ResolveAtNextPostLateUpdate();
}

void SequentialActionQueue::ResolvePrioritizedTasksThisFrame() {
    for (auto& [key, item] : enqueuedPrioritizedTasksThisFrame_) enqueuedTasks_.push_back(std::move(item));
    enqueuedPrioritizedTasksThisFrame_.clear();
}

tasks::Task<> SequentialActionQueue::RunFirstJoined() {
    // Leaves the queue before it starts, so HasJoined counts only the items behind it.
    const std::unique_ptr<IEnqeuedAction> item = std::move(enqueuedTasks_.front());
    enqueuedTasks_.pop_front();
    // Run takes what the work needs, so the item may go now.
    return item->Run();
}

}  // namespace px::action_queues
