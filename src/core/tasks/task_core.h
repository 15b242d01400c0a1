#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "core/tasks/intrusive_list.h"

namespace px::tasks {

enum class TaskStatus : uint8_t { Pending, Succeeded, Failed, Cancelled };

namespace detail {

class FrameBase;

// The shared state of one task: its outcome and who waits for it. Outlives the coroutine frame that produces it,
// so a task can be kept and awaited after its frame is gone.
class CoreBase {
public:
    CoreBase(const CoreBase&) = delete;
    CoreBase& operator=(const CoreBase&) = delete;

    TaskStatus Status() const noexcept { return status_; }
    bool IsDone() const noexcept { return status_ != TaskStatus::Pending; }

    void AddRef() noexcept { ++refs_; }
    void Release() noexcept {
        if (--refs_ == 0) delete this;
    }
    int RefCount() const noexcept { return refs_; }

    // Queues a waiter to be woken, in arrival order, when the outcome is published.
    void Await(Waiter& waiter) noexcept { waiters_.PushBack(waiter); }

    // Record the outcome, which Publish then makes known.
    void SetFailure(std::exception_ptr error) noexcept {
        error_ = std::move(error);
        outcome_ = TaskStatus::Failed;
    }
    void SetCancelledOutcome() noexcept { outcome_ = TaskStatus::Cancelled; }
    // Makes the recorded outcome known (cancelled when none was recorded) and wakes the waiters inline. False,
    // and nothing changes, when the task had already ended.
    bool Publish() noexcept { return Finish(outcome_ == TaskStatus::Pending ? TaskStatus::Cancelled : outcome_); }
    bool Cancel() noexcept { return Finish(TaskStatus::Cancelled); }

    // The outcome seen by an awaiter: returns when it succeeded, throws its error or CancelledError otherwise.
    // A failure seen this way is no longer logged when the task is dropped.
    void ThrowIfUnsuccessful();

    // The frame that produces this task while it lives; null for completion sources.
    FrameBase* Frame() const noexcept { return frame_; }
    void SetFrame(FrameBase* frame) noexcept { frame_ = frame; }

protected:
    CoreBase() = default;
    // Logs a failure that nobody has seen.
    virtual ~CoreBase();
    void SetSucceeded() noexcept { outcome_ = TaskStatus::Succeeded; }

private:
    bool Finish(TaskStatus status) noexcept;

    int refs_ = 0;
    TaskStatus status_ = TaskStatus::Pending;
    TaskStatus outcome_ = TaskStatus::Pending;
    bool observed_ = false;
    FrameBase* frame_ = nullptr;
    std::exception_ptr error_;
    List<Waiter> waiters_;
};

// An intrusive reference to a core.
template <typename C>
class CorePtr {
public:
    CorePtr() noexcept = default;
    explicit CorePtr(C* core) noexcept : core_(core) {
        if (core_ != nullptr) core_->AddRef();
    }
    CorePtr(const CorePtr& other) noexcept : CorePtr(other.core_) {}
    CorePtr(CorePtr&& other) noexcept : core_(std::exchange(other.core_, nullptr)) {}
    template <typename D>
    CorePtr(CorePtr<D> other) noexcept : core_(other.Detach()) {}  // NOLINT: an upcast, like a pointer's
    CorePtr& operator=(CorePtr other) noexcept {
        std::swap(core_, other.core_);
        return *this;
    }
    ~CorePtr() {
        if (core_ != nullptr) core_->Release();
    }

    C* Get() const noexcept { return core_; }
    // The static analyser misreads two things it meets through these. It does not see the promise of a coroutine
    // constructed, so takes a frame's core for unset; and it destroys the value of a std::optional twice (once more
    // through the optional's union), so takes a completion source's core for freed.
    C* operator->() const noexcept { return core_; }  // NOLINT(clang-analyzer-cplusplus.NewDelete)
    C& operator*() const noexcept { return *core_; }  // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
    explicit operator bool() const noexcept { return core_ != nullptr; }
    C* Detach() noexcept { return std::exchange(core_, nullptr); }

private:
    C* core_ = nullptr;
};

template <typename T>
class Core final : public CoreBase {
public:
    static CorePtr<Core> Make() { return CorePtr<Core>(new Core); }
    template <typename U>
    void SetValue(U&& value) {
        value_.emplace(std::forward<U>(value));
        SetSucceeded();
    }
    const T& Value() const noexcept { return *value_; }
    T& MutableValue() noexcept { return *value_; }

private:
    Core() = default;
    std::optional<T> value_;
};

template <>
class Core<void> final : public CoreBase {
public:
    static CorePtr<Core> Make() { return CorePtr<Core>(new Core); }
    void SetValue() noexcept { SetSucceeded(); }

private:
    Core() = default;
};

}  // namespace detail
}  // namespace px::tasks
