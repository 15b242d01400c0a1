#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "core/tasks/cancellation.h"
#include "core/tasks/frame.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/intrusive_list.h"

namespace px::tasks {

class Scheduler;

// The clock a delay counts on. Scaled follows the time scale (nothing passes at 0); Unscaled is frame time without
// it; Realtime runs on through the background and device sleep.
enum class DelayClock : uint8_t { Scaled, Unscaled, Realtime };

namespace detail {

// What a scheduler keeps at a frame point: tested there, woken when its test passes.
class PointWaiter : public Waiter {
public:
    using PollFn = bool (*)(PointWaiter&);
    // Null: due at once.
    PollFn poll = nullptr;
    // What the test threw; the waiting coroutine rethrows it.
    std::exception_ptr pollError;
    FrameBase* frame = nullptr;

protected:
    PointWaiter(WakeFn wake, PollFn test) noexcept : Waiter(wake), poll(test) {}
};

}  // namespace detail

// A coroutine's wait on the frame loop. It holds its place in the scheduler inside the waiting frame, so awaiting
// allocates nothing. Cancelling its token resumes the coroutine with CancelledError; so does awaiting it on a
// scheduler that is being destroyed.
class FrameWait : public detail::PointWaiter {
public:
    bool await_ready() noexcept;
    bool Suspend(detail::FrameBase& frame) noexcept;
    void await_resume();

protected:
    FrameWait(Scheduler& scheduler, FramePoint point, PollFn poll, CancellationToken token) noexcept;
    Scheduler& OwnerScheduler() const noexcept { return *scheduler_; }

private:
    class CancelWaiter : public detail::Waiter {
    public:
        CancelWaiter() noexcept : Waiter(&OnCancel) {}
        FrameWait* owner = nullptr;

    private:
        static void OnCancel(Waiter& waiter) noexcept;
    };
    static void OnDue(Waiter& waiter) noexcept;

    Scheduler* scheduler_;
    FramePoint point_;
    bool cancelled_ = false;
    CancellationToken token_;
    CancelWaiter cancelWaiter_;
};

// Resumes at the next pass of a frame point: later in this frame when that point is still to come, in the next
// frame when it is the point running now or one already passed.
class PointWait final : public FrameWait {
public:
    PointWait(Scheduler& scheduler, FramePoint point, CancellationToken token) noexcept
        : FrameWait(scheduler, point, nullptr, std::move(token)) {}
};

// Resumes at the first update at which the frame count has reached a target.
class FrameCountWait final : public FrameWait {
public:
    FrameCountWait(Scheduler& scheduler, int64_t targetFrame, CancellationToken token) noexcept
        : FrameWait(scheduler, FramePoint::Update, &Poll, std::move(token)), targetFrame_(targetFrame) {}

private:
    static bool Poll(PointWaiter& waiter);
    int64_t targetFrame_;
};

// Resumes at the first update at which a clock has advanced by a duration since the wait was made.
class DelayWait final : public FrameWait {
public:
    DelayWait(Scheduler& scheduler, double seconds, DelayClock clock, CancellationToken token) noexcept;

private:
    static bool Poll(PointWaiter& waiter);
    double seconds_;
    double start_;
    DelayClock clock_;
};

// Resumes at the first update at which the predicate gives the wanted value; it is first tested at the next update,
// and the waiters of one update are tested and resumed one at a time, so a resumed one can change what the next sees.
template <typename F>
class UntilWait final : public FrameWait {
public:
    UntilWait(Scheduler& scheduler, F predicate, bool wanted, CancellationToken token)
        : FrameWait(scheduler, FramePoint::Update, &Poll, std::move(token)),
          predicate_(std::move(predicate)),
          wanted_(wanted) {}

private:
    static bool Poll(PointWaiter& waiter) {
        auto& self = static_cast<UntilWait&>(waiter);
        return static_cast<bool>(self.predicate_()) == self.wanted_;
    }
    F predicate_;
    bool wanted_;
};

}  // namespace px::tasks
