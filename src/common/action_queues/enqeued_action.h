#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/tasks/cancellation.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/task.h"

namespace px::action_queues {

// One piece of queued work. Run starts it and ends when it has finished; it never fails: the outcome of the work,
// error or cancellation included, goes to the task that Enqueue handed out.
class IEnqeuedAction {
public:
    virtual ~IEnqeuedAction() = default;
    virtual tasks::Task<> Run() = 0;
};

namespace detail {

template <typename R>
struct TaskResult {
    static constexpr bool IsTask = false;
};
template <typename T>
struct TaskResult<tasks::Task<T>> {
    static constexpr bool IsTask = true;
    using Type = T;
};

template <typename T>
bool Complete(tasks::CompletionSource<T>& source, auto&& produce) {
    if constexpr (std::is_void_v<T>) {
        produce();
        return source.TrySetResult();
    } else {
        return source.TrySetResult(produce());
    }
}

// Sends the error in flight to the source: a cancellation as a cancellation, anything else as a failure.
template <typename T>
void Fail(tasks::CompletionSource<T>& source) {
    try {
        throw;
    } catch (const tasks::CancelledError&) {
        source.TrySetCancelled();
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
}

template <typename T, typename Factory>
tasks::Task<> RunFactory(Factory factory, tasks::CompletionSource<T> source) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await factory();
            source.TrySetResult();
        } else {
            source.TrySetResult(co_await factory());
        }
    } catch (...) {
        Fail(source);
    }
}

}  // namespace detail

// Work that starts asynchronous work: the factory is called when the item's turn comes, and the item ends when the
// task it returned ends.
template <typename T, typename Factory>
class EnqeuedTask final : public IEnqeuedAction {
public:
    explicit EnqeuedTask(Factory factory) : factory_(std::move(factory)) {}
    tasks::Task<T> GetTask() const { return source_.GetTask(); }
    tasks::Task<> Run() override { return detail::RunFactory<T>(std::move(factory_), std::move(source_)); }

private:
    Factory factory_;
    tasks::CompletionSource<T> source_;
};

// Work done at once when its turn comes: a callback, or a function whose value is the task's result.
template <typename T, typename Function>
class EnqeuedSyncAction final : public IEnqeuedAction {
public:
    explicit EnqeuedSyncAction(Function function) : function_(std::move(function)) {}
    tasks::Task<T> GetTask() const { return source_.GetTask(); }
    tasks::Task<> Run() override {
        try {
            detail::Complete(source_, function_);
        } catch (...) {
            detail::Fail(source_);
        }
        return tasks::Task<>::Completed();
    }

private:
    Function function_;
    tasks::CompletionSource<T> source_;
};

// A plain callback: its task has no result.
template <typename Callback>
using EnquedSyncAction = EnqeuedSyncAction<void, Callback>;

}  // namespace px::action_queues
