/*
 * Checks order, timing, flags and failures of the sequential and the parallel action queue on a
 * frame loop driven by hand. A test begins a frame, enqueues, and runs the frame points, which
 * start what was enqueued as a batch. Work that must stay open hangs on a CompletionSource;
 * completing it moves the queue on within that call, without another frame. Callbacks record their
 * names, so the vectors show the order in which they ran.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/action_queues/parallel_action_queue.h"
#include "common/action_queues/sequential_action_queue.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/frame_loop.h"

namespace px::action_queues {
namespace {

using tasks::CompletionSource;
using tasks::FramePoint;
using tasks::Task;
using tasks::TaskStatus;
using tasks::testing::FrameLoop;

// The loop is declared before the queue, so the scheduler is built first and destroyed after it.
class SequentialQueueTest : public testing::Test {
protected:
    // Enqueues a callback that records its name.
    Task<> Record(IActionQueue& queue, std::string name, int priority) {
        return queue.Enqueue([this, name] { ran.push_back(name); }, priority);
    }

    FrameLoop loop;
    SequentialActionQueue queue;
    std::vector<std::string> ran;
};

// Lower numbers run first and ties keep the order of enqueueing, so 10 passes the earlier 1000.
TEST_F(SequentialQueueTest, ABatchRunsInPriorityOrderAtThePostLateUpdatePoint) {
    loop.Begin();
    Task<> first = Record(queue, "first 1000", 1000);
    Record(queue, "10", 10).Forget();
    Record(queue, "second 1000", 1000).Forget();
    EXPECT_TRUE(ran.empty());
    loop.scheduler.RunPoint(FramePoint::Update);
    loop.scheduler.RunPoint(FramePoint::LateUpdate);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(first.IsDone());
    loop.scheduler.RunPoint(FramePoint::PostLateUpdate);
    EXPECT_EQ(ran, (std::vector<std::string>{"10", "first 1000", "second 1000"}));
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
}

// Ties step up from the priority by 0.001 in 32-bit float sums, the step growing tenfold while a sum changes nothing.
// The float steps are not the decimal ones: 0.001f grown three times is 1.00000012f, which moves 2^24 by 2.
struct TieCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<int> priorities;
    // Items are named by their place in `priorities`: A is the first enqueued. In SmallSteps the
    // fifth, 999, is the lowest, so E leads.
    std::vector<std::string> order;
};

class TieKeyTest : public SequentialQueueTest, public testing::WithParamInterface<TieCase> {};

TEST_P(TieKeyTest, EqualFloatPrioritiesKeepEnqueueOrderOnStepKeys) {
    loop.Begin();
    const auto& priorities = GetParam().priorities;
    for (size_t i = 0; i < priorities.size(); ++i) Record(queue, std::string(1, char('A' + i)), priorities[i]).Forget();
    loop.RunPoints();
    EXPECT_EQ(ran, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TieKeyTest,
    testing::Values(
        // 1000, 1000.001f, 1000.002f all stay below 1001.
        TieCase{"SmallSteps", {1000, 1000, 1000, 1001, 999}, {"E", "A", "B", "C", "D"}},
        // 16777217 is the float 16777216: B ties with A and gets 16777218, still below C.
        TieCase{"StepOfOne", {16777216, 16777217, 16777220}, {"A", "B", "C"}},
        // At 2^25 a step of about 1 is lost too; B's key becomes 2^25 + 10.000001f = 33554444, behind C.
        TieCase{"StepOfTen", {33554432, 33554432, 33554436, 33554448}, {"A", "C", "B", "D"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Priority sorts within a batch only: the 0 of the second frame still runs behind the 5 left from
// the first.
TEST_F(SequentialQueueTest, LaterBatchesRunBehindItemsStillWaitingWhateverTheirPriority) {
    CompletionSource<> gate;
    loop.Begin();
    auto waitForGate = [](CompletionSource<>* source) { return source->GetTask(); };
    Task<> held = queue.Enqueue([&] { return waitForGate(&gate); }, 5);
    Record(queue, "5", 5).Forget();
    loop.RunPoints();
    loop.Begin();
    Record(queue, "0", 0).Forget();
    loop.RunPoints();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(queue.IsRunning().Value());
    gate.TrySetResult();
    // No frame runs between the gate and these checks, so completing the held item alone released
    // both others.
    EXPECT_EQ(held.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(ran, (std::vector<std::string>{"5", "0"}));
}

TEST_F(SequentialQueueTest, FlagsFollowTheBatchAndTheRun) {
    std::vector<std::string> changes;
    rx::SubscriptionBag watch;
    watch += queue.IsEmpty().Subscribe([&](bool v) { changes.push_back(v ? "empty" : "not empty"); });
    watch += queue.IsRunning().Subscribe([&](bool v) { changes.push_back(v ? "running" : "idle"); });
    // Drops whatever subscribing itself recorded, so only later changes are compared.
    changes.clear();
    loop.Begin();
    // The item enqueues another while it runs: that one waits for the next frame, so the queue is never empty.
    Task<> outer = queue.Enqueue([&] { Record(queue, "inner", 0).Forget(); }, 0);
    EXPECT_EQ(changes, std::vector<std::string>{"not empty"});
    loop.RunPoints();
    EXPECT_EQ(changes, (std::vector<std::string>{"not empty", "running", "idle"}));
    EXPECT_TRUE(ran.empty());
    loop.Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"inner"});
    // The first frame ends idle but not empty, because "inner" already waits in the next batch;
    // only the second frame adds "empty", after "idle".
    EXPECT_EQ(changes, (std::vector<std::string>{"not empty", "running", "idle", "running", "idle", "empty"}));
}

// A free coroutine with a pointer parameter keeps what it needs in its own frame, and does not
// depend on the lambda that called it.
Task<int> Twice(CompletionSource<int>* source) {
    co_return 2 * co_await source->GetTask();
}

TEST_F(SequentialQueueTest, ResultsReachTheirTasksAndFailuresDoNotStopTheQueue) {
    CompletionSource<int> late;
    loop.Begin();
    Task<int> doubled = queue.Enqueue([&] { return Twice(&late); }, 0);
    Task<std::string> text = queue.Enqueue([] { return std::string("done"); }, 1);
    Task<> throwing = queue.Enqueue([]() -> void { throw std::runtime_error("callback broke"); }, 2);
    // The two failing items cover both ways to fail: the callback before it throws, this one
    // returns a task that has already failed.
    Task<int> failingTask = queue.Enqueue(
        [] { return Task<int>::FromException(std::make_exception_ptr(std::runtime_error("task broke"))); }, 3);
    queue.Enqueue([]() -> void { throw std::runtime_error("nobody awaits this"); }, 4).Forget();
    Task<> after = Record(queue, "after", 5);
    loop.RunPoints();
    // The first item still waits for `late`, so the second has not started. Once 21 arrives, the
    // doubled result is 42 and the rest of the batch runs at once.
    EXPECT_FALSE(text.IsDone());
    late.TrySetResult(21);
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_EQ(text.Result(), "done");
    EXPECT_THROW(throwing.Result(), std::runtime_error);
    EXPECT_THROW(failingTask.Result(), std::runtime_error);
    EXPECT_EQ(after.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(loop.log.errors.size(), 1u);  // only the failure nobody awaits reaches the log
    EXPECT_FALSE(queue.IsRunning().Value());
    EXPECT_TRUE(queue.IsEmpty().Value());
}

// Covers three stages: an item already running, one queued behind it, and one whose batch has not
// yet reached its frame point.
TEST_F(SequentialQueueTest, DestroyingTheQueueCancelsTheTasksOfWaitingItems) {
    CompletionSource<> never;
    loop.Begin();
    auto local = std::make_unique<SequentialActionQueue>();
    Task<> running = local->Enqueue([&] { return never.GetTask(); }, 0);
    Task<> waiting = Record(*local, "never", 1);
    Task<> inBatch;
    loop.RunPoints();
    loop.Begin();
    inBatch = Record(*local, "never", 0);
    local.reset();
    EXPECT_EQ(running.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(waiting.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(inBatch.Status(), TaskStatus::Cancelled);
    // Running the points after the queue is gone shows that its open batch left nothing behind to
    // run.
    loop.RunPoints();
    EXPECT_TRUE(ran.empty());
}

TEST_F(SequentialQueueTest, BlockingQueuesAndTheExternalFlagHoldTheNextItem) {
    auto external = std::make_shared<rx::Property<bool>>(true);
    auto prioritized = std::make_shared<SequentialActionQueue>();
    // Either condition alone holds the queue: the flag starts true, and once it is cleared the
    // other queue's unfinished work still blocks.
    SequentialActionQueue blocked({prioritized}, external);
    CompletionSource<> prioritizedWork;
    loop.Begin();
    Record(blocked, "blocked", 0).Forget();
    prioritized->Enqueue([&] { return prioritizedWork.GetTask(); }, 0).Forget();
    loop.RunPoints();
    external->Set(false);
    EXPECT_TRUE(ran.empty());  // the prioritized queue still runs
    prioritizedWork.TrySetResult();
    // The end of the prioritized work releases the blocked item directly, with no new frame.
    EXPECT_EQ(ran, std::vector<std::string>{"blocked"});
}

class ParallelQueueTest : public testing::Test {
protected:
    // Enqueues work that records its start and ends when its source completes.
    Task<> Start(std::string name, int priority) {
        // Sources are indexed by the order of Start calls, not by priority. Each sits behind a
        // unique_ptr, so the reference held by the callback stays valid when the vector grows.
        auto& source = *sources.emplace_back(std::make_unique<CompletionSource<>>());
        return queue.Enqueue(
            [this, name, &source] {
                started.push_back(name);
                return source.GetTask();
            },
            priority);
    }

    FrameLoop loop;
    ParallelActionQueue queue;
    std::vector<std::unique_ptr<CompletionSource<>>> sources;
    std::vector<std::string> started;
};

TEST_F(ParallelQueueTest, AGroupRunsSideBySideAndTheNextStartsWhenAllHaveEnded) {
    loop.Begin();
    Start("b1", 1).Forget();
    Start("a1", 0).Forget();
    Start("a2", 0).Forget();
    loop.RunPoints();
    EXPECT_EQ(started, (std::vector<std::string>{"a1", "a2"}));
    // sources[1] is a1 and sources[2] is a2, since b1 was enqueued first. One of the two ending is
    // not enough to start b1.
    sources[1]->TrySetResult();
    EXPECT_EQ(started.size(), 2u);
    sources[2]->TrySetResult();
    EXPECT_EQ(started, (std::vector<std::string>{"a1", "a2", "b1"}));
    sources[0]->TrySetResult();
    EXPECT_FALSE(queue.IsRunning().Value());
    EXPECT_TRUE(queue.IsEmpty().Value());
}

// At the second frame the priority 5 group still waits behind the running one, so "joins 5" is
// added to it and "ahead 3" forms a group in front.
TEST_F(ParallelQueueTest, ALaterGroupJoinsAWaitingGroupOfItsPriorityOrRunsAheadWithALowerOne) {
    loop.Begin();
    Start("running", 0).Forget();
    Start("waiting 5", 5).Forget();
    loop.RunPoints();
    loop.Begin();
    Start("joins 5", 5).Forget();
    Start("ahead 3", 3).Forget();
    loop.RunPoints();
    sources[0]->TrySetResult();
    EXPECT_EQ(started, (std::vector<std::string>{"running", "ahead 3"}));
    // sources[3] belongs to "ahead 3"; its end starts both items of priority 5 together, the
    // earlier one first.
    sources[3]->TrySetResult();
    EXPECT_EQ(started, (std::vector<std::string>{"running", "ahead 3", "waiting 5", "joins 5"}));
}

// 16777217 is 2^24 + 1, which a 32-bit float rounds to 2^24. Both items get the same key, and "b"
// starts while "a" is still open; the sequential queue would step such a tie apart.
TEST_F(ParallelQueueTest, PrioritiesAFloatCannotTellApartShareAGroup) {
    loop.Begin();
    Start("a", 16777216).Forget();
    Start("b", 16777217).Forget();
    loop.RunPoints();
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
    for (auto& source : sources) source->TrySetResult();
}

}  // namespace
}  // namespace px::action_queues
