/*
 * Collects a frame's items in one list per priority, merges those lists into the waiting groups,
 * and runs the lowest waiting group as a whole. Ordered maps keyed by priority give the order of
 * groups, and push order gives the order within one. Emptied lists circulate through a pool, so
 * their storage is reused.
 */
#include "common/action_queues/parallel_action_queue.h"

#include <iterator>
#include <utility>

#include "core/tasks/when.h"

namespace px::action_queues {

ParallelActionQueue::Group ParallelActionQueue::GetOrCreateEnqueueActionList() {
    if (enqueueActionListPool_.empty()) return {};
    Group group = std::move(enqueueActionListPool_.back());
    enqueueActionListPool_.pop_back();
    // A list pooled after a merge still holds moved-from null pointers.
    group.clear();
    return group;
}

void ParallelActionQueue::EnqueuePrioritizedTasksThisFrame(float priority, std::unique_ptr<IEnqeuedAction> item) {
    auto found = enqueuedPrioritizedTasksThisFrame_.find(priority);
    if (found == enqueuedPrioritizedTasksThisFrame_.end())
        found = enqueuedPrioritizedTasksThisFrame_.emplace(priority, GetOrCreateEnqueueActionList()).first;
    found->second.push_back(std::move(item));
    MarkNotEmpty();
    // True just for the batch's first item, so each batch is resolved once: priorities 5, 5, 2
    // schedule at the first 5 only.
    if (enqueuedPrioritizedTasksThisFrame_.size() == 1 && found->second.size() == 1) ResolveAtNextPostLateUpdate();
}

void ParallelActionQueue::ResolvePrioritizedTasksThisFrame() {
    for (auto& [key, group] : enqueuedPrioritizedTasksThisFrame_) {
        auto [waiting, inserted] = enqueuedTasks_.try_emplace(key);
        if (inserted) {
            waiting->second = std::move(group);
        } else {
            std::ranges::move(group, std::back_inserter(waiting->second));
            enqueueActionListPool_.push_back(std::move(group));
        }
    }
    enqueuedPrioritizedTasksThisFrame_.clear();
}

tasks::Task<> ParallelActionQueue::RunFirstJoined() {
    // Taken out of the map before it runs, so items joining at the same priority meanwhile form a
    // new group.
    Group group = std::move(enqueuedTasks_.begin()->second);
    enqueuedTasks_.erase(enqueuedTasks_.begin());
    std::vector<tasks::Task<>> runs;
    runs.reserve(group.size());
    for (const auto& item : group) runs.push_back(item->Run());
    co_await tasks::WhenAll(runs);
    group.clear();
    enqueueActionListPool_.push_back(std::move(group));
}

}  // namespace px::action_queues
