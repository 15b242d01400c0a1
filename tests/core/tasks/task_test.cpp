/*
 * Exercises coroutine tasks, the sources that complete them from outside, and the combinators
 * WhenAll and WhenAny. A test creates its FrameLoop first, starts coroutines that wait on a source
 * or a frame, then completes the source or runs the frame and reads the outcome from the task. The
 * helper coroutines write into a trace owned by the test, so the order of its entries shows when a
 * body ran. Failures that nobody received are looked up in the loop's log.
 */
#include "core/tasks/task.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tasks/completion_source.h"
#include "core/tasks/when.h"
#include "frame_loop.h"

namespace px::tasks {
namespace {

using testing::FrameLoop;

Task<int> AddWithoutWaiting(int a, int b, std::vector<std::string>* trace) {
    trace->push_back("body");
    co_return a + b;
}

Task<int> Doubled(Task<int> input, std::vector<std::string>* trace) {
    // An unfinished input suspends the coroutine here, so the entry below is traced when the input
    // ends, not when Doubled is called.
    const int value = co_await input;
    trace->push_back("doubled " + std::to_string(value));
    co_return 2 * value;
}

TEST(Task, StartsEagerlyAndFinishesSynchronouslyWhenNothingWaits) {
    FrameLoop loop;
    std::vector<std::string> trace;
    Task<int> sum = AddWithoutWaiting(2, 3, &trace);
    trace.push_back("returned");
    EXPECT_EQ(trace, (std::vector<std::string>{"body", "returned"}));
    EXPECT_EQ(sum.Result(), 5);
    EXPECT_EQ(Doubled(sum, &trace).Result(), 10);  // awaiting a finished task does not suspend
}

TEST(CompletionSource, ResumesEveryAwaiterInlineInOrderAndIgnoresASecondResult) {
    FrameLoop loop;
    std::vector<std::string> trace;
    CompletionSource<int> source;
    Task<int> first = Doubled(source.GetTask(), &trace);
    Task<int> second = Doubled(source.GetTask(), &trace);
    EXPECT_FALSE(first.IsDone());
    // Both coroutines resume inside this call, which puts their entries before "set" in the trace.
    // Each gives 2 × 4, hence the sum of 16.
    EXPECT_TRUE(source.TrySetResult(4));
    trace.push_back("set");
    EXPECT_FALSE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetCancelled());
    EXPECT_EQ(trace, (std::vector<std::string>{"doubled 4", "doubled 4", "set"}));
    EXPECT_EQ(first.Result() + second.Result(), 16);
    // A task kept after it ended still gives its result to a late awaiter.
    EXPECT_EQ(Doubled(source.GetTask(), &trace).Result(), 8);
}

TEST(CompletionSource, AbandonedCancelsAndAnAwaiterGoneFirstIsSafe) {
    FrameLoop loop;
    std::vector<std::string> trace;
    // Declared outside the block so that the task outlives the source whose destruction cancels
    // it.
    Task<int> waiting;
    {
        CompletionSource<int> abandoned;
        waiting = Doubled(abandoned.GetTask(), &trace);
    }
    EXPECT_EQ(waiting.Status(), TaskStatus::Cancelled);

    CompletionSource<int> outliving;
    {
        Scope awaiterScope;
        // The scope drops the suspended coroutine at the closing brace, while the source is still
        // pending. The later TrySetResult still returns true, but nothing is traced.
        awaiterScope.Start(Doubled, outliving.GetTask(), &trace).Forget();
    }
    EXPECT_TRUE(outliving.TrySetResult(1));
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(loop.log.errors.empty());
}

TEST(Task, MoveOnlyResultsAreMovedToTheirOnlyAwaiter) {
    FrameLoop loop;
    CompletionSource<std::unique_ptr<int>> source;
    auto take = [](Task<std::unique_ptr<int>> from) -> Task<int> {
        // A unique_ptr cannot be copied, so the task is awaited as an rvalue to let its result be
        // moved out.
        std::unique_ptr<int> value = co_await std::move(from);
        co_return *value;
    };
    Task<int> taken = take(source.GetTask());
    source.TrySetResult(std::make_unique<int>(7));
    EXPECT_EQ(taken.Result(), 7);
}

TEST(Task, AnUnawaitedFailureIsLoggedOnceAndAnAwaitedOneIsNot) {
    FrameLoop loop;
    // The message is a parameter rather than a capture, so it lives in the coroutine frame across
    // the wait.
    auto fail = [](std::string message) -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error(message);
    };
    auto relay = [](Task<int> inner) -> Task<int> { co_return co_await inner; };
    fail("nobody waits").Forget();
    Task<int> seen = fail("awaited");
    Task<int> relayed = relay(seen);
    loop.Frame();
    ASSERT_EQ(loop.log.errors.size(), 1u);
    EXPECT_NE(loop.log.errors[0].find("nobody waits"), std::string::npos);
    EXPECT_THROW(relayed.Result(), std::runtime_error);
    // Letting go of both handles must add no entry: relay received the first failure and Result()
    // rethrew the second.
    seen = {};
    relayed = {};
    EXPECT_EQ(loop.log.errors.size(), 1u);

    Task<int> kept = fail("kept, never awaited");
    loop.Frame();
    EXPECT_EQ(loop.log.errors.size(), 1u);  // logged only once nobody can await it any more
    kept = {};
    EXPECT_EQ(loop.log.errors.size(), 2u);
}

TEST(WhenAll, WaitsForEveryTaskAndFailsWithTheFirstFailure) {
    FrameLoop loop;
    CompletionSource<int> a;
    CompletionSource<int> b;
    // Results follow the order of the arguments, not of completion: b ends first with 2, yet the
    // vector is {1, 2}.
    Task<std::vector<int>> both = WhenAll(std::vector{a.GetTask(), b.GetTask()});
    b.TrySetResult(2);
    EXPECT_FALSE(both.IsDone());
    a.TrySetResult(1);
    EXPECT_EQ(both.Result(), (std::vector<int>{1, 2}));

    CompletionSource<> failing;
    CompletionSource<> cancelled;
    CompletionSource<int> slow;
    // The cancellation comes before the exception, but the exception decides the outcome, and not
    // until slow has ended too.
    Task<> mixed = WhenAll(cancelled.GetTask(), failing.GetTask(), slow.GetTask());
    cancelled.TrySetCancelled();
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("broke")));
    EXPECT_FALSE(mixed.IsDone());
    slow.TrySetResult(3);
    EXPECT_THROW(mixed.Result(), std::runtime_error);
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsDone());
}

TEST(WhenAny, GivesTheFirstToEndAndLetsTheOthersRun) {
    FrameLoop loop;
    CompletionSource<int> a;
    CompletionSource<> b;
    Task<size_t> first = WhenAny(a.GetTask(), b.GetTask());
    b.TrySetResult();
    // The result is a position counted from zero, so b gives 1. The pending a is left alone and
    // can still be completed.
    EXPECT_EQ(first.Result(), 1u);
    EXPECT_TRUE(a.TrySetResult(5));

    CompletionSource<> cancelled;
    Task<size_t> quiet = WhenAny(cancelled.GetTask(), b.GetTask());
    EXPECT_EQ(quiet.Result(), 1u);  // the lowest of those already done
    // With a single candidate, its cancellation is the first end and becomes the status of the
    // combined task.
    Task<size_t> afterCancel = WhenAny(std::vector{cancelled.GetTask()});
    cancelled.TrySetCancelled();
    EXPECT_EQ(afterCancel.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(loop.log.errors.empty());
}

}  // namespace
}  // namespace px::tasks
