#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "core/tasks/frame.h"
#include "core/tasks/routine.h"
#include "core/tasks/task.h"

namespace px::tasks {

// Owns the coroutines of a service or a component. A coroutine belongs to the scope that Start created it in; one
// it creates belongs to the same scope. When the scope is cancelled or destroyed, its suspended coroutines are
// destroyed without resuming, their tasks are cancelled, and whoever awaits them resumes with CancelledError.
// A coroutine that is running at that moment ends at its next wait.
//
// Calling a coroutine outside Start puts it in the scope of the coroutine that runs, or, outside any, in the
// scheduler's root scope.
class Scope {
public:
    Scope() = default;
    ~Scope() { Cancel(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Calls fn(args...), a coroutine returning a Task or a Routine, so that it runs in this scope.
    template <typename F, typename... Args>
    auto Start(F&& fn, Args&&... args) {
        using Result = std::invoke_result_t<F, Args...>;
        if constexpr (std::is_same_v<Result, Routine>) {
            return Start(std::invoke(std::forward<F>(fn), std::forward<Args>(args)...));
        } else {
            StartingHere starting(*this);
            return std::invoke(std::forward<F>(fn), std::forward<Args>(args)...);
        }
    }
    // Runs an unstarted routine at once to its first wait, honouring its waits from then on.
    Task<> Start(Routine routine);

    // Ends every coroutine of the scope (see above). The scope stays usable.
    void Cancel() noexcept;
    // Ends one task's coroutine when it runs in this scope; false otherwise.
    template <typename T>
    bool Stop(const Task<T>& task) noexcept {
        const auto& core = detail::TaskAccess::CoreOf(task);
        return core && StopFrame(core->Frame());
    }

    // The coroutines alive in this scope.
    size_t Count() const noexcept { return frames_.Size(); }

private:
    friend class detail::FrameBase;
    class StartingHere {
    public:
        explicit StartingHere(Scope& scope) noexcept;
        ~StartingHere();
        StartingHere(const StartingHere&) = delete;
        StartingHere& operator=(const StartingHere&) = delete;

    private:
        Scope* previous_;
    };
    bool StopFrame(detail::FrameBase* frame) noexcept;

    detail::List<detail::FrameBase> frames_;
};

}  // namespace px::tasks
