#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

#include "core/rx/subscription.h"
#include "core/tasks/intrusive_list.h"

namespace px::tasks {

// Thrown out of a wait whose task or token was cancelled. A task that ends with it counts as cancelled, which is
// quiet: nothing is logged.
class CancelledError : public std::exception {
public:
    const char* what() const noexcept override { return "the operation was cancelled"; }
};

class CancellationToken;
namespace detail {
struct CancellationState;
// Wakes the waiter once the token is cancelled; never when the token cannot be cancelled.
void WakeOnCancel(const CancellationToken& token, Waiter& waiter) noexcept;
}  // namespace detail

// Tells whether cancellation was asked for. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const noexcept;
    bool CanBeCancelled() const noexcept { return state_ != nullptr; }
    // Throws CancelledError when cancelled.
    void ThrowIfCancelled() const;
    // Calls callback once on cancellation, at once when already cancelled. A callback that throws is logged.
    rx::Subscription OnCancelled(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    friend void detail::WakeOnCancel(const CancellationToken&, detail::Waiter&) noexcept;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

// Asks for cancellation. Copies share one state. Destroying every copy does not cancel.
class CancellationSource {
public:
    CancellationSource();

    // A source that is cancelled as soon as any of the parents is (at once when one already is).
    static CancellationSource LinkedTo(std::span<const CancellationToken> parents);
    static CancellationSource LinkedTo(std::initializer_list<CancellationToken> parents) {
        return LinkedTo(std::span(parents.begin(), parents.size()));
    }

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancelled() const noexcept;
    // Runs the waits and callbacks registered on the token, in the order they came; later calls do nothing.
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace px::tasks
