#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/frame_waits.h"
#include "core/tasks/scope.h"
#include "core/time/time_span.h"

namespace px::tasks {

// What the frame loop measured for one frame.
struct FrameTimes {
    int64_t frameCount = 0;
    // The frame's delta (clamped to a third of a second) times the time scale.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    // Now, on a clock that runs on through the background and device sleep.
    TimeSpan realTime;
    float timeScale = 1;
};

// The frame loop's side of the tasks: whoever owns the loop calls BeginFrame once a frame and RunPoint at each point,
// in FramePoint order, and installs the scheduler in the runtime. Tests step it the same way by hand.
//
// Destroying it destroys the coroutines waiting on it and those of its root scope; their awaiters see a cancellation.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void BeginFrame(const FrameTimes& times);
    // Resumes the waits that are due at this point, in the order they came, then calls the point's handlers in the
    // order they subscribed. Waits made meanwhile for this point are due at its next pass. A handler that throws is
    // logged and the others still run.
    void RunPoint(FramePoint point);

    float DeltaTime() const noexcept { return times_.deltaTime; }
    float UnscaledDeltaTime() const noexcept { return times_.unscaledDeltaTime; }
    float TimeScale() const noexcept { return times_.timeScale; }
    // Seconds of scaled and of unscaled frame time, summed over the frames begun.
    double Time() const noexcept { return time_; }
    double UnscaledTime() const noexcept { return unscaledTime_; }
    TimeSpan RealTime() const noexcept { return times_.realTime; }
    int64_t FrameCount() const noexcept { return times_.frameCount; }

    // Calls handler at every pass of the point, for per-frame streams and systems. A handler may subscribe,
    // unsubscribe or drop itself while it runs; one subscribed during a pass first runs at the next.
    rx::Subscription EveryPoint(FramePoint point, std::function<void()> handler);

    PointWait Yield(FramePoint point, CancellationToken token = {}) {
        return PointWait(*this, point, std::move(token));
    }
    // Resumes at the update of a later frame than this one.
    FrameCountWait NextFrame(CancellationToken token = {}) { return DelayFrames(1, std::move(token)); }
    // Resumes at the update of the frame that many frames on; 0 or less means the next update.
    FrameCountWait DelayFrames(int frames, CancellationToken token = {}) {
        return FrameCountWait(*this, FrameCount() + frames, std::move(token));
    }
    DelayWait Delay(TimeSpan duration, DelayClock clock = DelayClock::Scaled, CancellationToken token = {}) {
        return DelayWait(*this, duration.TotalSeconds(), clock, std::move(token));
    }
    DelayWait Delay(double seconds, DelayClock clock = DelayClock::Scaled, CancellationToken token = {}) {
        return DelayWait(*this, seconds, clock, std::move(token));
    }
    template <std::predicate F>
    UntilWait<F> WaitUntil(F predicate, CancellationToken token = {}) {
        return UntilWait<F>(*this, std::move(predicate), true, std::move(token));
    }
    template <std::predicate F>
    UntilWait<F> WaitWhile(F predicate, CancellationToken token = {}) {
        return UntilWait<F>(*this, std::move(predicate), false, std::move(token));
    }

    // The seconds a clock shows now.
    double ClockNow(DelayClock clock) const noexcept;
    bool IsStopping() const noexcept { return stopping_; }
    // Where coroutines started outside any scope live.
    Scope& RootScope() noexcept { return root_; }

private:
    friend class FrameWait;
    struct Handlers;

    std::array<detail::List<detail::PointWaiter>, FramePointCount> waits_;
    std::shared_ptr<Handlers> handlers_;
    FrameTimes times_;
    double time_ = 0;
    double unscaledTime_ = 0;
    bool stopping_ = false;
    Scope root_;
};

// The installed scheduler; logic_error when there is none.
Scheduler& CurrentScheduler();

// The waits of the installed scheduler, for coroutines.
inline PointWait Yield(FramePoint point, CancellationToken token = {}) {
    return CurrentScheduler().Yield(point, std::move(token));
}
inline FrameCountWait NextFrame(CancellationToken token = {}) {
    return CurrentScheduler().NextFrame(std::move(token));
}
inline FrameCountWait DelayFrames(int frames, CancellationToken token = {}) {
    return CurrentScheduler().DelayFrames(frames, std::move(token));
}
inline DelayWait Delay(TimeSpan duration, DelayClock clock = DelayClock::Scaled, CancellationToken token = {}) {
    return CurrentScheduler().Delay(duration, clock, std::move(token));
}
inline DelayWait Delay(double seconds, DelayClock clock = DelayClock::Scaled, CancellationToken token = {}) {
    return CurrentScheduler().Delay(seconds, clock, std::move(token));
}
template <std::predicate F>
UntilWait<F> WaitUntil(F predicate, CancellationToken token = {}) {
    return CurrentScheduler().WaitUntil(std::move(predicate), std::move(token));
}
template <std::predicate F>
UntilWait<F> WaitWhile(F predicate, CancellationToken token = {}) {
    return CurrentScheduler().WaitWhile(std::move(predicate), std::move(token));
}

}  // namespace px::tasks
