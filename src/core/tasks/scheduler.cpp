/*
 * Drives suspended coroutines and plain handlers from the frame loop. BeginFrame advances the
 * clocks, then RunPoint tests the waits queued at one point, resumes those that are due and calls
 * the point's handlers. A FrameWait lives inside the waiting coroutine's frame and sits in two
 * lists at once, the point's queue and its token's waiters; whichever wakes it first takes it out
 * of the other. Errors and cancellation reach the coroutine through await_resume.
 */
#include "core/tasks/scheduler.h"

#include <stdexcept>
#include <vector>

#include "core/log/log.h"
#include "core/runtime.h"

namespace px::tasks {

// The handlers of each point. Entries are boxed so that one keeps its place while handlers added during a pass
// grow the list, and one removed while it runs is freed only after the pass.
struct Scheduler::Handlers {
    struct Entry {
        uint64_t id;
        std::function<void()> handler;
        bool removed = false;
    };
    std::array<std::vector<std::unique_ptr<Entry>>, FramePointCount> points;
    // Depth of nested passes per point: a handler may run the same point again, and removed
    // entries are erased only when the outermost pass ends.
    std::array<int, FramePointCount> passes{};
    uint64_t nextId = 1;

    void Run(size_t point) {
        auto& entries = points[point];
        ++passes[point];
        // Fixed up front, so a handler added during the pass first runs in the next one. Indexing
        // stays valid when the vector grows.
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *entries[i];
            if (entry.removed) continue;
            try {
                entry.handler();
            } catch (...) {
                log::CurrentException("A frame handler failed");
            }
        }
        if (--passes[point] == 0) std::erase_if(entries, [](const auto& entry) { return entry->removed; });
    }

    void Remove(size_t point, uint64_t id) {
        auto& entries = points[point];
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)->id != id) continue;
            if (passes[point] > 0) {
                (*it)->removed = true;
            } else {
                entries.erase(it);
            }
            return;
        }
    }
};

Scheduler::Scheduler() : handlers_(std::make_shared<Handlers>()) {}

Scheduler::~Scheduler() {
    stopping_ = true;
    // The frame loop is gone: whatever waits on it never resumes. Waking their awaiters may queue nothing new,
    // since a wait on a stopping scheduler ends at once.
    for (auto& waits : waits_) {
        while (detail::PointWaiter* waiter = waits.PopFront()) {
            // Cancelling a suspended frame destroys it together with the waiter inside it, so the
            // waiter is not used after this.
            if (waiter->frame != nullptr) waiter->frame->Cancel();
        }
    }
    root_.Cancel();
}

void Scheduler::BeginFrame(const FrameTimes& times) {
    times_ = times;
    time_ += times.deltaTime;
    unscaledTime_ += times.unscaledDeltaTime;
}

void Scheduler::RunPoint(FramePoint point) {
    const auto index = static_cast<size_t>(point);
    detail::List<detail::PointWaiter>& waits = waits_[index];
    detail::List<detail::PointWaiter> due;
    detail::List<detail::PointWaiter> kept;
    // The whole queue is moved out first, so a resumed coroutine that waits on this point again
    // lands in waits and not in this loop, which might otherwise never end.
    due.Splice(waits);
    while (detail::PointWaiter* waiter = due.PopFront()) {
        bool ready = true;
        if (waiter->poll != nullptr) {
            try {
                ready = waiter->poll(*waiter);
            } catch (...) {
                // The throw skipped the assignment, so ready is still true and the waiter is woken
                // to rethrow this.
                waiter->pollError = std::current_exception();
            }
        }
        if (ready) {
            waiter->Wake();
        } else {
            kept.PushBack(*waiter);
        }
    }
    // Waits still pending keep their place ahead of those made during this pass.
    kept.Splice(waits);
    // The line above emptied waits, so this restores the order. With A, B, C queued, only B due
    // and its coroutine queueing D, kept goes from A, C to A, C, D.
    waits.Splice(kept);
    handlers_->Run(index);
}

rx::Subscription Scheduler::EveryPoint(FramePoint point, std::function<void()> handler) {
    const auto index = static_cast<size_t>(point);
    const uint64_t id = handlers_->nextId++;
    handlers_->points[index].push_back(std::make_unique<Handlers::Entry>(Handlers::Entry{id, std::move(handler)}));
    // The weak pointer lets the subscription outlive the scheduler. The entry is found by id
    // because erasing others shifts positions.
    return rx::Subscription([weak = std::weak_ptr<Handlers>(handlers_), index, id] {
        if (auto handlers = weak.lock()) handlers->Remove(index, id);
    });
}

double Scheduler::ClockNow(DelayClock clock) const noexcept {
    switch (clock) {
        case DelayClock::Scaled: return time_;
        case DelayClock::Unscaled: return unscaledTime_;
        // Read from the times given to BeginFrame, so this clock too stands still within a frame.
        case DelayClock::Realtime: return times_.realTime.TotalSeconds();
    }
    return time_;
}

Scheduler& CurrentScheduler() {
    Scheduler* scheduler = CurrentRuntime().scheduler;
    if (scheduler == nullptr) throw std::logic_error("no task scheduler is installed");
    return *scheduler;
}

FrameWait::FrameWait(Scheduler& scheduler, FramePoint point, PollFn poll, CancellationToken token) noexcept
    : PointWaiter(&OnDue, poll), scheduler_(&scheduler), point_(point), token_(std::move(token)) {}

bool FrameWait::await_ready() noexcept {
    // When this is true the coroutine does not suspend, and await_resume throws at once.
    cancelled_ = scheduler_->IsStopping() || token_.IsCancelled();
    return cancelled_;
}

bool FrameWait::Suspend(detail::FrameBase& waitingFrame) noexcept {
    frame = &waitingFrame;
    // Set here and not in the constructor, because the wait is moved into the coroutine's frame
    // first and only now has its final address.
    cancelWaiter_.owner = this;
    scheduler_->waits_[static_cast<size_t>(point_)].PushBack(*this);
    detail::WakeOnCancel(token_, cancelWaiter_);
    return true;
}

void FrameWait::await_resume() {
    Unlink();
    cancelWaiter_.Unlink();
    if (cancelled_) throw CancelledError();
    if (pollError) std::rethrow_exception(pollError);
}

void FrameWait::OnDue(Waiter& waiter) noexcept {
    auto& self = static_cast<FrameWait&>(waiter);
    // RunPoint has already taken the wait off its queue; dropping the cancel link as well keeps a
    // later cancellation from resuming the frame a second time. Resume may free the frame, and
    // self with it, so it comes last.
    self.cancelWaiter_.Unlink();
    self.frame->Resume();
}

void FrameWait::CancelWaiter::OnCancel(Waiter& waiter) noexcept {
    FrameWait& self = *static_cast<CancelWaiter&>(waiter).owner;
    // Leaves the point's queue, or the pass in progress, so the wait does not also come due.
    self.Unlink();
    self.cancelled_ = true;
    self.frame->Resume();
}

bool FrameCountWait::Poll(PointWaiter& waiter) {
    auto& self = static_cast<FrameCountWait&>(waiter);
    // A target already passed is due at the next update.
    return self.OwnerScheduler().FrameCount() >= self.targetFrame_;
}

DelayWait::DelayWait(Scheduler& scheduler, double seconds, DelayClock clock, CancellationToken token) noexcept
    : FrameWait(scheduler, FramePoint::Update, &Poll, std::move(token)),
      seconds_(seconds),
      start_(scheduler.ClockNow(clock)),
      clock_(clock) {}

bool DelayWait::Poll(PointWaiter& waiter) {
    auto& self = static_cast<DelayWait&>(waiter);
    // With seconds_ 0.5 and start_ 10.0, an update at 10.3 gives 0.3 and keeps waiting; one at
    // 10.6 gives 0.6 and resumes. A duration of zero or less still waits for the next update.
    return self.OwnerScheduler().ClockNow(self.clock_) - self.start_ >= self.seconds_;
}

}  // namespace px::tasks
