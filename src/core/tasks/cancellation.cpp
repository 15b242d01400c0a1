/*
 * Carries a cancel request from a source to the waits and callbacks registered on its tokens.
 * Source and tokens share one state, a flag with a list of waiters; cancelling sets the flag, then
 * wakes the waiters inline. A linked source is a callback registered on its parents, so
 * cancellation flows from parent to child and not back.
 */
#include "core/tasks/cancellation.h"

#include <vector>

#include "core/log/log.h"

namespace px::tasks {

namespace detail {

struct CancellationState {
    bool cancelled = false;
    List<Waiter> waiters;
    std::vector<rx::Subscription> parentLinks;
};

namespace {

void CancelState(CancellationState& state) {
    if (state.cancelled) return;
    // Set before the wakes, so a nested Cancel returns at once and a callback added by a woken one
    // runs directly. Popping from the front lets waiters unlink themselves or others meanwhile.
    state.cancelled = true;
    while (Waiter* waiter = state.waiters.PopFront()) waiter->Wake();
}

class CallbackWaiter final : public Waiter, public std::enable_shared_from_this<CallbackWaiter> {
public:
    explicit CallbackWaiter(std::function<void()> callback) : Waiter(&Run), callback_(std::move(callback)) {}

private:
    static void Run(Waiter& waiter) noexcept {
        auto& self = static_cast<CallbackWaiter&>(waiter);
        // The callback may dispose its own subscription, which holds the last other reference.
        const std::shared_ptr<CallbackWaiter> keep = self.shared_from_this();
        try {
            self.callback_();
        } catch (...) {
            log::CurrentException("A cancellation callback failed");
        }
    }
    std::function<void()> callback_;
};

}  // namespace

// Does not notice a token that is already cancelled, so the caller tests that first, as
// FrameWait::await_ready does.
void WakeOnCancel(const CancellationToken& token, Waiter& waiter) noexcept {
    if (token.state_ != nullptr) token.state_->waiters.PushBack(waiter);
}

}  // namespace detail

bool CancellationToken::IsCancelled() const noexcept {
    return state_ != nullptr && state_->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw CancelledError();
}

rx::Subscription CancellationToken::OnCancelled(std::function<void()> callback) const {
    if (state_ == nullptr) return {};
    if (state_->cancelled) {
        callback();
        return {};
    }
    auto waiter = std::make_shared<detail::CallbackWaiter>(std::move(callback));
    state_->waiters.PushBack(*waiter);
    // The list does not own the waiter; this capture keeps it alive.
    return rx::Subscription([waiter] { waiter->Unlink(); });
}

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::LinkedTo(std::span<const CancellationToken> parents) {
    CancellationSource source;
    // A strong pointer would form a cycle: the state holds parentLinks, whose callbacks would hold
    // the state.
    std::weak_ptr<detail::CancellationState> weak = source.state_;
    for (const CancellationToken& parent : parents) {
        source.state_->parentLinks.push_back(parent.OnCancelled([weak] {
            if (auto state = weak.lock()) detail::CancelState(*state);
        }));
    }
    return source;
}

bool CancellationSource::IsCancelled() const noexcept {
    return state_->cancelled;
}

void CancellationSource::Cancel() {
    // A woken callback may destroy this source, so the state is held until the loop ends.
    const std::shared_ptr<detail::CancellationState> keep = state_;
    detail::CancelState(*keep);
}

}  // namespace px::tasks
