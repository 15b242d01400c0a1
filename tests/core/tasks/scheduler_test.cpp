/*
 * Checks when the scheduler resumes waiting coroutines: at which point of which frame, on which
 * clock, in what order, and what happens on failure, cancellation and destruction. Coroutines
 * start at once and run to their first wait; the test then steps a FrameLoop by hand and compares
 * the frame numbers they recorded.
 */
#include "core/tasks/scheduler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tasks/completion_source.h"
#include "frame_loop.h"

namespace px::tasks {
namespace {

using testing::FrameLoop;

struct Trace {
    std::vector<std::string> lines;
    FrameLoop* loop = nullptr;
    // Tags the text with the current frame, so "late@2" means it ran in frame 2.
    void Mark(const std::string& what) { lines.push_back(what + "@" + std::to_string(loop->scheduler.FrameCount())); }
};

Task<> YieldAcrossPoints(Trace* trace) {
    co_await Yield(FramePoint::Update);
    trace->Mark("update");
    co_await Yield(FramePoint::EndOfFrame);  // later point: this frame
    trace->Mark("end");
    co_await Yield(FramePoint::LateUpdate);  // already passed: next frame
    trace->Mark("late");
    co_await Yield(FramePoint::LateUpdate);  // the running point: next frame
    trace->Mark("late");
    co_await NextFrame();
    trace->Mark("next");
}

TEST(Scheduler, YieldsToALaterPointResumeThisFrameAndToTheRunningPointTheNext) {
    FrameLoop loop;
    Trace trace{.loop = &loop};
    loop.Begin();  // a coroutine started before the update resumes at this frame's update
    Task<> task = YieldAcrossPoints(&trace);
    loop.RunPoints();
    loop.Frames(3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"update@1", "end@1", "late@2", "late@3", "next@4"}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

// Started after Begin but before the update of frame 1, the wait still skips that update and ends
// in frame 2, unlike Yield(FramePoint::Update), which would resume in frame 1.
TEST(Scheduler, NextFrameStartedBeforeTheUpdateWaitsForTheNextFrame) {
    FrameLoop loop;
    Trace trace{.loop = &loop};
    loop.Begin();
    // State comes in as a parameter because parameters are copied into the coroutine's frame,
    // while captures would stay in the lambda object.
    auto next = [](Trace* t) -> Task<> {
        co_await NextFrame();
        t->Mark("next");
    };
    next(&trace).Forget();
    loop.RunPoints();
    loop.Frame();
    EXPECT_EQ(trace.lines, std::vector<std::string>{"next@2"});
}

TEST(Scheduler, PointHandlersRunAfterTheWaitsAndMayDropThemselves) {
    FrameLoop loop;
    Trace trace{.loop = &loop};
    // Declared ahead of its handler, which captures it by reference in order to dispose it while
    // running.
    rx::Subscription once;
    rx::Subscription every = loop.scheduler.EveryPoint(FramePoint::Update, [&] { trace.Mark("every"); });
    once = loop.scheduler.EveryPoint(FramePoint::Update, [&] {
        trace.Mark("once");
        once.Dispose();
    });
    rx::Subscription failing =
        loop.scheduler.EveryPoint(FramePoint::Update, [] { throw std::runtime_error("handler broke"); });
    auto waiting = [](Trace* t) -> Task<> {
        co_await Yield(FramePoint::Update);
        t->Mark("wait");
    };
    waiting(&trace).Forget();
    loop.Frames(2);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"wait@1", "every@1", "once@1", "every@2"}));
    // The failing handler threw in both frames. Each throw was logged, and the handler stayed
    // registered after the first.
    EXPECT_EQ(loop.log.errors.size(), 2u);
    every.Dispose();
    failing.Dispose();
    loop.Frame();
    // With every and failing disposed and once gone since frame 1, a third frame adds no line.
    EXPECT_EQ(trace.lines.size(), 4u);
}

// Writes the frame in which the delay ended; resumedAt keeps its initial 0 while the delay is
// still pending.
Task<> DelayOn(DelayClock clock, double seconds, int* resumedAt, Scheduler* scheduler) {
    co_await Delay(seconds, clock);
    *resumedAt = static_cast<int>(scheduler->FrameCount());
}

// The delay of 0.25 s starts inside frame 1, whose own step does not count. At scale 1 the elapsed
// time is 0.1, 0.2 and 0.3 in frames 2, 3 and 4, so it ends in frame 4. At scale 2 it is 0.2 and
// 0.4, so it ends in frame 3. At scale 0 the scaled clock stands still, while the other two still
// end in frame 4.
TEST(Scheduler, DelaysCountOnTheirClockAndOnlyTheScaledOneStopsAtTimeScaleZero) {
    struct Case {
        DelayClock clock;
        float timeScale;
        int resumedAt;  // the frame, of 0.1 s each, begun at frame 1; 0 means never
    };
    for (const Case& c :
         {Case{DelayClock::Scaled, 1, 4}, Case{DelayClock::Scaled, 0, 0}, Case{DelayClock::Scaled, 2, 3},
          Case{DelayClock::Unscaled, 0, 4}, Case{DelayClock::Realtime, 0, 4}}) {
        FrameLoop loop;
        loop.Begin(0.1f, c.timeScale, TimeSpan::FromSeconds(0.1));
        int resumedAt = 0;
        DelayOn(c.clock, 0.25, &resumedAt, &loop.scheduler).Forget();
        loop.RunPoints();
        // Runs through frame 5, one past the latest expected resume, so a delay that ends late
        // shows up as a wrong number.
        for (int i = 0; i < 4; ++i) loop.Frame(0.1f, c.timeScale, TimeSpan::FromSeconds(0.1));
        EXPECT_EQ(resumedAt, c.resumedAt) << static_cast<int>(c.clock) << " " << c.timeScale;
    }
}

TEST(Scheduler, RealTimeRunsOnThroughAPauseWhereFrameTimeDoesNot) {
    FrameLoop loop;
    loop.Frame();
    int real = 0;
    int unscaled = 0;
    DelayOn(DelayClock::Realtime, 60, &real, &loop.scheduler).Forget();
    DelayOn(DelayClock::Unscaled, 60, &unscaled, &loop.scheduler).Forget();
    // Frame 2 adds five minutes of real time but only a third of a second of frame time, so of the
    // two 60 s delays only the real-time one ends.
    loop.Frame(1.0f / 3, 1, TimeSpan::FromMinutes(5));  // back from the background
    EXPECT_EQ(real, 2);
    EXPECT_EQ(unscaled, 0);
}

TEST(Scheduler, DelayFramesCountsUpdates) {
    FrameLoop loop;
    loop.Frame();
    int resumedAt = 0;
    auto wait = [](int* at, Scheduler* scheduler) -> Task<> {
        co_await DelayFrames(3);
        *at = static_cast<int>(scheduler->FrameCount());
    };
    wait(&resumedAt, &loop.scheduler).Forget();
    loop.Frames(4);
    // Started after frame 1 has run, the wait counts the updates of frames 2, 3 and 4. The loop
    // goes on to frame 5, so a late resume would be noticed.
    EXPECT_EQ(resumedAt, 4);
}

// In frame 2 the first waiter finds the gate open, resumes at once and closes it before the second
// is tested, so only 1 is recorded. Once the gate is reopened, frame 3 lets the second through.
// This depends on waiters being tested in the order they started and resumed within the pass.
TEST(Scheduler, WaitUntilIsFirstTestedAtTheNextUpdateAndWaitersSeeEachOthersEffects) {
    FrameLoop loop;
    loop.Frame();
    int tests = 0;
    bool open = true;
    std::vector<int> resumed;
    auto first = [](bool* gate, int* count, std::vector<int>* order) -> Task<> {
        co_await WaitUntil([gate, count] {
            ++*count;
            return *gate;
        });
        order->push_back(1);
        *gate = false;  // the second waiter, tested next in the same pass, sees this
    };
    auto second = [](bool* gate, std::vector<int>* order) -> Task<> {
        co_await WaitUntil([gate] { return *gate; });
        order->push_back(2);
    };
    first(&open, &tests, &resumed).Forget();
    second(&open, &resumed).Forget();
    // The gate is already open, yet starting the wait did not test it.
    EXPECT_EQ(tests, 0);
    loop.Frame();
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(resumed, std::vector<int>{1});
    open = true;
    loop.Frame();
    EXPECT_EQ(resumed, (std::vector<int>{1, 2}));
}

// The exception from the predicate does not escape loop.Frame(); it is kept in the task, whose
// status becomes Failed, and Result rethrows it.
TEST(Scheduler, AThrowingPredicateFailsItsWaiterOnly) {
    FrameLoop loop;
    auto wait = []() -> Task<> { co_await WaitWhile([]() -> bool { throw std::runtime_error("bad predicate"); }); };
    Task<> task = wait();
    loop.Frame();
    EXPECT_EQ(task.Status(), TaskStatus::Failed);
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST(Scheduler, CancellingATokenEndsTheWaitQuietlyAndLinkedSourcesFollow) {
    FrameLoop loop;
    CancellationSource parent;
    // Cancelling parent cancels linked too, so the coroutine waiting on linked's token ends
    // without linked.Cancel() being called.
    CancellationSource linked = CancellationSource::LinkedTo({parent.Token()});
    bool after = false;
    auto wait = [](CancellationToken token, bool* reached) -> Task<> {
        // An hour of scaled time cannot pass in this test, so only the token can end the wait.
        co_await Delay(TimeSpan::FromHours(1), DelayClock::Scaled, token);
        *reached = true;
    };
    wait(linked.Token(), &after).Forget();
    Task<> direct = wait(parent.Token(), &after);
    parent.Cancel();
    EXPECT_TRUE(linked.IsCancelled());
    // The status is Cancelled with no frame run since Cancel, so the wait ended inside that call.
    EXPECT_EQ(direct.Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(after);
    EXPECT_TRUE(loop.log.errors.empty());
    Task<> late = wait(linked.Token(), &after);  // an already cancelled token ends the wait at once
    EXPECT_EQ(late.Status(), TaskStatus::Cancelled);
}

TEST(Scheduler, DestroyedWithWorkQueuedFreesEveryFrameAndCancelsItsAwaiters) {
    auto waitLong = [](std::string label) -> Task<std::string> {
        co_await Delay(1000.0);
        co_return label;
    };
    // The scope and the awaiting task are declared outside the block so that they outlive the
    // scheduler. The relay therefore belongs to a living scope and ends only because the task it
    // awaits was cancelled.
    Scope outside;
    Task<std::string> awaiter;
    {
        FrameLoop loop;
        Task<std::string> queued = waitLong("kept in a frame");
        auto relay = [](Task<std::string> inner) -> Task<std::string> { co_return co_await inner; };
        awaiter = outside.Start(relay, queued);
        loop.Frame();
    }
    EXPECT_EQ(awaiter.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(outside.Count(), 0u);
}

}  // namespace
}  // namespace px::tasks
