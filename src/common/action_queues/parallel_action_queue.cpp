#include "common/action_queues/parallel_action_queue.h"

#include <iterator>
#include <utility>

#include "core/tasks/when.h"

namespace px::action_queues {

ParallelActionQueue::Group ParallelActionQueue::TakeSpareGroup() {
    if (spareGroups_.empty()) return {};
    Group group = std::move(spareGroups_.back());
    spareGroups_.pop_back();
    group.clear();
    return group;
}

void ParallelActionQueue::EnqueuePrioritizedThisFrame(float priority, std::unique_ptr<EnqueuedAction> item) {
    auto found = batch_.find(priority);
    if (found == batch_.end()) found = batch_.emplace(priority, TakeSpareGroup()).first;
    found->second.push_back(std::move(item));
    MarkNotEmpty();
    if (batch_.size() == 1 && found->second.size() == 1) ResolveAtNextPostLateUpdate();
}

void ParallelActionQueue::ResolvePrioritizedThisFrame() {
    for (auto& [key, group] : batch_) {
        auto [waiting, inserted] = enqueuedActions_.try_emplace(key);
        if (inserted) {
            waiting->second = std::move(group);
        } else {
            std::ranges::move(group, std::back_inserter(waiting->second));
            spareGroups_.push_back(std::move(group));
        }
    }
    batch_.clear();
}

tasks::Task<> ParallelActionQueue::RunNext() {
    Group group = std::move(enqueuedActions_.begin()->second);
    enqueuedActions_.erase(enqueuedActions_.begin());
    std::vector<tasks::Task<>> runs;
    runs.reserve(group.size());
    for (const auto& item : group) runs.push_back(item->Run());
    co_await tasks::WhenAll(std::move(runs));
    group.clear();
    spareGroups_.push_back(std::move(group));
}

}  // namespace px::action_queues
