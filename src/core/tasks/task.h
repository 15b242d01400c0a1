#pragma once

#include <coroutine>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/tasks/frame.h"
#include "core/tasks/task_core.h"

namespace px::tasks {

template <typename T>
class Task;
template <typename T>
class CompletionSource;
class Scope;

namespace detail {

template <typename T>
struct ResultRef {
    using Type = const T&;
};
template <>
struct ResultRef<void> {
    using Type = void;
};

// Reaches a task's core, for the parts of the library that combine tasks.
struct TaskAccess {
    template <typename T>
    static const CorePtr<Core<T>>& CoreOf(const Task<T>& task) noexcept {
        return task.core_;
    }
    template <typename T>
    static Task<T> Wrap(CorePtr<Core<T>> core) noexcept {
        return Task<T>(std::move(core));
    }
};

// Awaits a task. Steal: the awaited task was an rvalue, so its result is moved out when nobody else holds it, and
// always when it cannot be copied (later awaiters then see a moved-from value).
template <typename T, bool Steal>
class TaskAwaiter {
public:
    explicit TaskAwaiter(CorePtr<Core<T>> core) : core_(std::move(core)) {
        if (!core_) throw std::logic_error("awaiting an empty task");
    }
    bool await_ready() const noexcept { return core_->IsDone(); }
    bool Suspend(FrameBase& frame) noexcept {
        waiter_.frame = &frame;
        core_->Await(waiter_);
        return true;
    }
    T await_resume() {
        waiter_.Unlink();
        core_->ThrowIfUnsuccessful();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (!std::is_copy_constructible_v<T>) {
                static_assert(Steal, "a move-only result is taken by awaiting the task as an rvalue");
                return std::move(core_->MutableValue());
            } else {
                if (Steal && core_->RefCount() == 1) return std::move(core_->MutableValue());
                return core_->Value();
            }
        }
    }

private:
    CorePtr<Core<T>> core_;
    FrameWaiter waiter_;
};

// Waits for a task to end, however it ends, without taking its outcome.
class SettleAwaiter {
public:
    explicit SettleAwaiter(CorePtr<CoreBase> core) noexcept : core_(std::move(core)) {}
    bool await_ready() const noexcept { return core_->IsDone(); }
    bool Suspend(FrameBase& frame) noexcept {
        waiter_.frame = &frame;
        core_->Await(waiter_);
        return true;
    }
    void await_resume() noexcept { waiter_.Unlink(); }

private:
    CorePtr<CoreBase> core_;
    FrameWaiter waiter_;
};

template <typename T>
class PromiseBase : public FrameBase {
public:
    template <typename U>
    void return_value(U&& value) {
        static_cast<Core<T>&>(TaskCore()).SetValue(std::forward<U>(value));
    }

protected:
    using FrameBase::FrameBase;
    CorePtr<Core<T>> TypedCore() noexcept { return CorePtr<Core<T>>(&static_cast<Core<T>&>(TaskCore())); }
};

template <>
class PromiseBase<void> : public FrameBase {
public:
    void return_void() noexcept { static_cast<Core<void>&>(TaskCore()).SetValue(); }

protected:
    using FrameBase::FrameBase;
    CorePtr<Core<void>> TypedCore() noexcept { return CorePtr<Core<void>>(&static_cast<Core<void>&>(TaskCore())); }
};

template <typename T>
class TaskPromise final : public PromiseBase<T> {
public:
    TaskPromise() : PromiseBase<T>(Core<T>::Make(), true) {}

    Task<T> get_return_object() noexcept {
        this->SetHandle(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return TaskAccess::Wrap(this->TypedCore());
    }
    EagerStart initial_suspend() noexcept { return {*this}; }
    FinishAndFree final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { this->StoreCurrentException(); }

    template <typename A>
    auto await_transform(A&& awaitable) {
        return Awaited(*this, MakeAwaiter(std::forward<A>(awaitable)));
    }
};

}  // namespace detail

// A coroutine's result, shared by every copy. The coroutine starts at once and runs to its first wait; one that never
// waits has finished when the call returns. Any number of coroutines may await a task, at any time, and each
// resumes with its result, its error or CancelledError. Dropping a task does not stop it. A failure that no
// awaiter saw is logged once, when the last copy is dropped.
//
// The coroutine runs in a scope (see Scope) and, like every coroutine here, takes its arguments by value.
template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    // No task; awaiting it is an error.
    Task() = default;

    template <typename U = T>
        requires(!std::is_void_v<T>)
    static Task FromResult(U value) {
        auto core = detail::Core<T>::Make();
        core->SetValue(std::move(value));
        core->Publish();
        return Task(std::move(core));
    }
    static Task Completed()
        requires std::is_void_v<T>
    {
        auto core = detail::Core<void>::Make();
        core->SetValue();
        core->Publish();
        return Task(std::move(core));
    }
    static Task FromException(std::exception_ptr error) {
        auto core = detail::Core<T>::Make();
        core->SetFailure(std::move(error));
        core->Publish();
        return Task(std::move(core));
    }
    static Task Cancelled() {
        auto core = detail::Core<T>::Make();
        core->Cancel();
        return Task(std::move(core));
    }

    bool IsValid() const noexcept { return static_cast<bool>(core_); }
    TaskStatus Status() const noexcept { return core_ ? core_->Status() : TaskStatus::Pending; }
    bool IsDone() const noexcept { return Status() != TaskStatus::Pending; }

    // The outcome of a finished task: its value, or its error rethrown, or CancelledError; logic_error while it runs.
    typename detail::ResultRef<T>::Type Result() const {
        if (!core_) throw std::logic_error("an empty task has no result");
        core_->ThrowIfUnsuccessful();
        if constexpr (!std::is_void_v<T>) return core_->Value();
    }

    // Lets the task run on unawaited: its failure is logged.
    void Forget() && noexcept { core_ = {}; }

    detail::TaskAwaiter<T, false> MakeAwaiter() const& { return detail::TaskAwaiter<T, false>(core_); }
    detail::TaskAwaiter<T, true> MakeAwaiter() && { return detail::TaskAwaiter<T, true>(std::move(core_)); }

private:
    friend struct detail::TaskAccess;
    explicit Task(detail::CorePtr<detail::Core<T>> core) noexcept : core_(std::move(core)) {}
    detail::CorePtr<detail::Core<T>> core_;
};

}  // namespace px::tasks
