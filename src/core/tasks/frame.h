#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <utility>

#include "core/tasks/intrusive_list.h"
#include "core/tasks/task_core.h"

namespace px::tasks {
class Scope;
}

namespace px::tasks::detail {

// What every coroutine of this library shares: the scope that owns it, the task it completes, and whether it runs
// now. A coroutine resumes only through Resume, so one whose scope has died is destroyed instead of resumed.
class FrameBase : public ListNode {
public:
    FrameBase(const FrameBase&) = delete;
    FrameBase& operator=(const FrameBase&) = delete;

    // The static analyser does not see the promise of a coroutine constructed, so it takes the flag for unset.
    bool IsDoomed() const noexcept { return doomed_; }  // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
    Scope* OwnerScope() const noexcept { return scope_; }

    // Resumes the suspended coroutine, or destroys it when it is doomed.
    void Resume() noexcept;
    // Ends the coroutine without resuming it: at once when suspended, at its next wait while it runs. Its task is
    // cancelled and its awaiters see the cancellation.
    void Cancel() noexcept;

    // The coroutine starts and stops running: keeps which coroutine runs, for the scope of the ones it creates.
    void Enter() noexcept;
    void Exit() noexcept;
    // Frees the suspended frame, then cancels its task.
    void DestroyCancelled() noexcept;
    // Frees the finished frame, then publishes its outcome.
    void DestroyFinished() noexcept;
    // Records the exception that ended the body.
    void StoreCurrentException() noexcept;

protected:
    // inScope: the coroutine belongs to the scope it was created in (see Scope), else to whoever holds it.
    FrameBase(CorePtr<CoreBase> core, bool inScope) noexcept;
    ~FrameBase();

    void SetHandle(std::coroutine_handle<> handle) noexcept { handle_ = handle; }
    CoreBase& TaskCore() noexcept { return *core_; }
    void AdoptInto(Scope& scope) noexcept;
    void PublishKeepingFrame() noexcept;

private:
    friend class px::tasks::Scope;
    void MarkDoomed() noexcept {
        doomed_ = true;
        scope_ = nullptr;
    }

    std::coroutine_handle<> handle_;
    CorePtr<CoreBase> core_;
    Scope* scope_ = nullptr;
    FrameBase* caller_ = nullptr;
    bool running_ = false;
    bool doomed_ = false;
};

// Which coroutine runs now, and the scope that Scope::Start hands to the coroutine it is creating. Bookkeeping of
// the coroutine machinery, like a call stack: it is never state of the game.
struct RunContext {
    FrameBase* running = nullptr;
    Scope* starting = nullptr;
};
RunContext& CurrentRunContext() noexcept;

// Resumes a frame when woken.
class FrameWaiter : public Waiter {
public:
    FrameWaiter() noexcept : Waiter(&WakeFrame) {}
    FrameBase* frame = nullptr;

private:
    static void WakeFrame(Waiter& waiter) noexcept { static_cast<FrameWaiter&>(waiter).frame->Resume(); }
};

// The awaiters of this library: Suspend queues the frame somewhere that will Resume it, and never resumes it itself.
template <typename A>
concept LibraryAwaiter = requires(A awaiter, FrameBase& frame) {
    { awaiter.await_ready() } -> std::convertible_to<bool>;
    { awaiter.Suspend(frame) } -> std::same_as<bool>;
    awaiter.await_resume();
};

// Turns what a coroutine awaits into its awaiter: a task gives one, a library awaiter is kept by value in the frame.
template <typename A>
auto MakeAwaiter(A&& awaitable) {
    if constexpr (requires { std::forward<A>(awaitable).MakeAwaiter(); }) {
        return std::forward<A>(awaitable).MakeAwaiter();
    } else {
        static_assert(LibraryAwaiter<std::decay_t<A>>, "coroutines here await tasks and the scheduler's waits");
        return std::decay_t<A>(std::forward<A>(awaitable));
    }
}

// The awaiter a coroutine really uses: a doomed coroutine that reaches a wait is destroyed there.
template <typename Inner>
class Awaited {
public:
    Awaited(FrameBase& frame, Inner inner) : frame_(frame), inner_(std::move(inner)) {}

    bool await_ready() { return !frame_.IsDoomed() && inner_.await_ready(); }
    bool await_suspend(std::coroutine_handle<>) noexcept {
        if (frame_.IsDoomed()) {
            frame_.Exit();
            frame_.DestroyCancelled();  // this awaiter is gone with the frame
            return true;
        }
        if (!inner_.Suspend(frame_)) return false;
        frame_.Exit();
        return true;
    }
    decltype(auto) await_resume() { return inner_.await_resume(); }

private:
    FrameBase& frame_;
    Inner inner_;
};

// Starts the body at once.
struct EagerStart {
    FrameBase& frame;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept { frame.Enter(); }
};

struct FinishAndFree {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) const noexcept {
        FrameBase& frame = handle.promise();
        frame.Exit();
        frame.DestroyFinished();
    }
    void await_resume() const noexcept {}
};

}  // namespace px::tasks::detail
