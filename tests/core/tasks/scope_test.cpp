/*
 * Checks that a Scope owns the coroutines started in it: cancelling or destroying it frees their
 * frames without resuming them, while awaiters in other scopes see a cancellation. The coroutines
 * write to a shared trace when they resume, catch a cancellation or have their frame freed, so
 * both the expected lines and the missing ones count as evidence.
 */
#include "core/tasks/scope.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tasks/completion_source.h"
#include "core/tasks/when.h"
#include "frame_loop.h"

namespace px::tasks {
namespace {

using testing::FrameLoop;

// Something a coroutine's frame holds; its destruction shows the frame was freed.
struct Witness {
    // Not owned. The tests declare the trace ahead of their scopes, because freeing a frame writes
    // to it.
    std::vector<std::string>* trace;
    std::string name;
    ~Witness() { trace->push_back(name + " freed"); }
};

Task<int> WaitForever(std::vector<std::string>* trace, std::string name) {
    Witness witness{trace, name};
    // Far longer than any test runs, so a "resumed" line can appear only if a cancelled wait was
    // wrongly continued.
    co_await Delay(1e9);
    trace->push_back(name + " resumed");
    co_return 1;
}

Task<int> AwaitAndReport(Task<int> inner, std::vector<std::string>* trace, std::string name) {
    try {
        co_return co_await inner;
    } catch (const CancelledError&) {
        trace->push_back(name + " saw cancellation");
        // Rethrown so that this coroutine's own task also ends as Cancelled instead of finishing
        // normally.
        throw;
    }
}

TEST(Scope, DyingMidWaitFreesItsFramesWithoutResumingAndAwaitersSeeCancellation) {
    FrameLoop loop;
    std::vector<std::string> trace;
    Scope survivor;
    Task<int> outside;
    {
        Scope owner;
        Task<int> waiting = owner.Start(WaitForever, &trace, "waiting");
        owner.Start(AwaitAndReport, waiting, &trace, "same scope").Forget();
        outside = survivor.Start(AwaitAndReport, waiting, &trace, "other scope");
        loop.Frame();
        EXPECT_EQ(owner.Count(), 2u);
    }
    // The "same scope" awaiter leaves no line: it belonged to owner too, so its frame was freed
    // instead of being resumed with the error.
    EXPECT_EQ(trace, (std::vector<std::string>{"waiting freed", "other scope saw cancellation"}));
    EXPECT_EQ(outside.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(survivor.Count(), 0u);
    loop.Frames(2);
    EXPECT_TRUE(loop.log.errors.empty());  // cancellation is quiet
}

Task<> CancelAfterAFrame(Scope* victim) {
    co_await NextFrame();
    victim->Cancel();
}

Task<size_t> FirstOf(Task<int> a, Task<int> b) {
    co_return co_await WhenAny(a, b);
}

TEST(Scope, CancelledDuringAFramePassItsQueuedWaitsAndCombinedWaitsNeverResume) {
    FrameLoop loop;
    std::vector<std::string> trace;
    Scope killer;
    Scope victim;
    CompletionSource<int> a;
    CompletionSource<int> b;
    // Started first, so that its wait comes up in the frame pass and cancels victim while victim's
    // own waits are still pending.
    killer.Start(CancelAfterAFrame, &victim).Forget();
    victim.Start(WaitForever, &trace, "queued behind").Forget();
    Task<size_t> first = victim.Start(FirstOf, a.GetTask(), b.GetTask());
    loop.Frame();
    EXPECT_EQ(victim.Count(), 0u);
    EXPECT_EQ(first.Status(), TaskStatus::Cancelled);
    // Completing the sources afterwards must find nobody to resume, although WhenAny had been
    // waiting on both.
    a.TrySetResult(1);
    b.TrySetResult(2);
    loop.Frames(2);
    EXPECT_EQ(trace, std::vector<std::string>{"queued behind freed"});
}

// Cancel does not stop the running code: the line after it still executes, and the coroutine ends
// at its next co_await.
Task<> CancelOwnScopeThenWait(Scope* scope, std::vector<std::string>* trace) {
    scope->Cancel();
    trace->push_back("ran on to its wait");
    co_await NextFrame();
    trace->push_back("resumed");
}

TEST(Scope, ACoroutineCancellingItsOwnScopeEndsAtItsNextWaitAndTheScopeStaysUsable) {
    FrameLoop loop;
    std::vector<std::string> trace;
    Scope scope;
    Task<> task = scope.Start(CancelOwnScopeThenWait, &scope, &trace);
    // No frame has run yet: the cancel, the trace line and the ending wait all happened inside
    // Start.
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(trace, std::vector<std::string>{"ran on to its wait"});
    Task<int> later = scope.Start(WaitForever, &trace, "later");
    EXPECT_EQ(scope.Count(), 1u);
    EXPECT_TRUE(scope.Stop(later));
    EXPECT_EQ(later.Status(), TaskStatus::Cancelled);
    // The task has already ended, so there is nothing left to stop and the result is false.
    EXPECT_FALSE(scope.Stop(later));
}

Task<int> CallsAChild(std::vector<std::string>* trace) {
    co_return co_await WaitForever(trace, "child");
}

TEST(Scope, CoroutinesCreatedByACoroutineJoinItsScope) {
    FrameLoop loop;
    std::vector<std::string> trace;
    {
        Scope scope;
        scope.Start(CallsAChild, &trace).Forget();
        // Counts the parent and the child it called; the child was created with a plain call, yet
        // it went to this scope and not to the scheduler's root scope.
        EXPECT_EQ(scope.Count(), 2u);
        EXPECT_EQ(loop.scheduler.RootScope().Count(), 0u);
    }
    EXPECT_EQ(trace, std::vector<std::string>{"child freed"});
}

}  // namespace
}  // namespace px::tasks
