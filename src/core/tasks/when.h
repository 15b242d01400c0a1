#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "core/tasks/cancellation.h"
#include "core/tasks/frame.h"
#include "core/tasks/task.h"

namespace px::tasks {

namespace detail {

// Waits for the first of several tasks to end; gives its index.
class FirstOfAwaiter {
public:
    explicit FirstOfAwaiter(std::vector<CorePtr<CoreBase>> cores) : cores_(std::move(cores)), nodes_(cores_.size()) {
        for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i].index = i;
    }
    bool await_ready() noexcept {
        for (size_t i = 0; i < cores_.size(); ++i) {
            if (cores_[i]->IsDone()) {
                winner_ = i;
                return true;
            }
        }
        return false;
    }
    bool Suspend(FrameBase& frame) noexcept {
        frame_ = &frame;
        for (size_t i = 0; i < cores_.size(); ++i) {
            nodes_[i].owner = this;
            cores_[i]->Await(nodes_[i]);
        }
        return true;
    }
    size_t await_resume() noexcept {
        for (Node& node : nodes_) node.Unlink();
        return winner_;
    }

private:
    struct Node : Waiter {
        Node() noexcept : Waiter(&Wake) {}
        FirstOfAwaiter* owner = nullptr;
        size_t index = 0;
        static void Wake(Waiter& waiter) noexcept {
            auto& node = static_cast<Node&>(waiter);
            FirstOfAwaiter& self = *node.owner;
            self.winner_ = node.index;
            for (Node& other : self.nodes_) other.Unlink();
            self.frame_->Resume();
        }
    };

    std::vector<CorePtr<CoreBase>> cores_;
    std::vector<Node> nodes_;
    FrameBase* frame_ = nullptr;
    size_t winner_ = 0;
};

// After every task has ended: rethrows the first failure in argument order, else throws CancelledError when one was
// cancelled. Failures of the others stay unseen, so they are still logged.
inline void ThrowFirstUnsuccessful(const std::vector<CorePtr<CoreBase>>& cores) {
    bool cancelled = false;
    for (const auto& core : cores) {
        if (core->Status() == TaskStatus::Failed) core->ThrowIfUnsuccessful();
        cancelled = cancelled || core->Status() == TaskStatus::Cancelled;
    }
    if (cancelled) throw CancelledError();
}

template <typename T>
std::vector<CorePtr<CoreBase>> CoresOf(const std::vector<Task<T>>& tasks) {
    std::vector<CorePtr<CoreBase>> cores;
    cores.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        if (!task.IsValid()) throw std::invalid_argument("an empty task among those to wait for");
        cores.emplace_back(TaskAccess::CoreOf(task));
    }
    return cores;
}

inline Task<> AllSettled(std::vector<CorePtr<CoreBase>> cores) {
    for (const auto& core : cores) co_await SettleAwaiter(core);
    ThrowFirstUnsuccessful(cores);
}

inline Task<size_t> FirstSettled(std::vector<CorePtr<CoreBase>> cores) {
    if (cores.empty()) throw std::invalid_argument("waiting for the first of no tasks");
    const size_t winner = co_await FirstOfAwaiter(cores);
    cores[winner]->ThrowIfUnsuccessful();
    co_return winner;
}

}  // namespace detail

// Ends when every task has ended. Fails with the first failure in argument order, else is cancelled when any was.
inline Task<> WhenAll(const std::vector<Task<>>& tasks) {
    return detail::AllSettled(detail::CoresOf(tasks));
}
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await detail::AllSettled(detail::CoresOf(tasks));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) results.push_back(task.Result());
    co_return results;
}
template <typename... T>
Task<> WhenAll(const Task<T>&... tasks) {
    return detail::AllSettled({detail::TaskAccess::CoreOf(tasks)...});
}

// Ends when the first task ends, with its index (the lowest among those already done); fails or is cancelled as it
// was. The others run on.
template <typename T>
Task<size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    return detail::FirstSettled(detail::CoresOf(tasks));
}
template <typename... T>
Task<size_t> WhenAny(const Task<T>&... tasks) {
    return detail::FirstSettled({detail::TaskAccess::CoreOf(tasks)...});
}

}  // namespace px::tasks
