#pragma once

#include <coroutine>
#include <utility>

#include "core/tasks/frame.h"
#include "core/tasks/task.h"

namespace px::tasks {

class Routine;

namespace detail {

class RoutinePromise;

// A routine's wait: honoured when a scope runs the routine, passed over when it is stepped by hand.
template <typename Inner>
class RoutineAwaited {
public:
    RoutineAwaited(FrameBase& frame, Inner inner, bool stepped)
        : frame_(frame), honoured_(frame, std::move(inner)), stepped_(stepped) {}

    bool await_ready() { return !stepped_ && honoured_.await_ready(); }
    bool await_suspend(std::coroutine_handle<> handle) noexcept {
        if (!stepped_) return honoured_.await_suspend(handle);
        frame_.Exit();
        return true;
    }
    void await_resume() {
        if (!stepped_) static_cast<void>(honoured_.await_resume());
    }

private:
    FrameBase& frame_;
    Awaited<Inner> honoured_;
    bool stepped_;
};

class RoutinePromise final : public PromiseBase<void> {
public:
    RoutinePromise() : PromiseBase<void>(Core<void>::Make(), false) {}

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<RoutinePromise> handle) const noexcept {
                RoutinePromise& promise = handle.promise();
                promise.Exit();
                if (promise.stepped_) {
                    promise.PublishKeepingFrame();  // the Routine object frees it
                } else {
                    promise.DestroyFinished();
                }
            }
            void await_resume() const noexcept {}
        };
        return Final{};
    }
    void unhandled_exception() noexcept { StoreCurrentException(); }

    // The static analyser does not see the promise of a coroutine constructed, so it takes the flag for unset.
    template <typename A>
    auto await_transform(A&& awaitable) {
        return RoutineAwaited(*this, MakeAwaiter(std::forward<A>(awaitable)), stepped_);  // NOLINT(*CallAndMessage)
    }

private:
    friend class px::tasks::Routine;
    friend class px::tasks::Scope;
    bool stepped_ = true;
    bool started_ = false;
};

}  // namespace detail

// A component's animation or behaviour over frames, created unstarted. Either a scope runs it (Scope::Start), at once
// to its first wait and then as its waits allow, or its holder steps it by hand, one wait at a time, ignoring what
// each wait is for. A routine's waits give no value: `co_await task` only waits for the task.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Free();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Free(); }

    // Runs the routine to its next wait, whatever it waits for. False once it has ended (now or before, or when a
    // scope took it); rethrows the error it failed with.
    bool Step();
    bool IsDone() const noexcept { return !handle_ || handle_.done(); }

private:
    friend class detail::RoutinePromise;
    friend class Scope;
    explicit Routine(std::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}
    void Free() noexcept;

    std::coroutine_handle<promise_type> handle_;
};

inline Routine detail::RoutinePromise::get_return_object() noexcept {
    auto handle = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    SetHandle(handle);
    return Routine(handle);
}

}  // namespace px::tasks
