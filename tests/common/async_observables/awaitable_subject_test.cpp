/*
 * Checks a subject whose OnNext returns a task that finishes only after the blocking work for that
 * value is done. Listeners added with Subscribe hear a value at once and may register blocking
 * work; those added with SubscribeAfter hear it when all of that work has completed. The tests
 * write both kinds of call, and the start of each piece of work, into one journal and compare its
 * order. Completion sources let a test decide when a piece of work ends. Buffered values and a
 * switch between sources are checked in the same way.
 */
#include "common/async_observables/awaitable_subject.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/async_observables/switch_awaitable_subject.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/frame_loop.h"

namespace px::async_observables {
namespace {

using tasks::CompletionSource;
using tasks::Task;
using tasks::TaskStatus;

// Result rethrows the exception a failed task carries, and its text is what the tests compare.
template <typename T>
std::string MessageOf(const Task<T>& task) {
    try {
        static_cast<void>(task.Result());
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

class AwaitableSubjectTest : public testing::Test {
protected:
    // Blocking work that notes its start and ends when its source completes.
    BlockingTask Work(std::string name) {
        // The source is made when Work is called, not when the work starts, so indexes in sources
        // follow the order of the Work calls. Holding it by unique_ptr keeps the captured
        // reference valid when the vector grows.
        auto& source = *sources.emplace_back(std::make_unique<CompletionSource<>>());
        return [this, name, &source] {
            journal.push_back(name);
            return source.GetTask();
        };
    }
    void ListenAfter(IAsyncObservable<int>& observable) {
        subscriptions += observable.SubscribeAfter([this](int v) { journal.push_back("after " + std::to_string(v)); });
    }

    tasks::testing::FrameLoop loop;
    AwaitableSubject<int> subject;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<CompletionSource<>>> sources;
    // Declared last so that it is destroyed first: the listeners are gone before the journal and
    // the subject they use.
    rx::SubscriptionBag subscriptions;
};

TEST_F(AwaitableSubjectTest, AfterListenersHearAValueOnceItsBlockingWorkHasCompletedOrderByOrder) {
    subscriptions += subject.Subscribe([this](int v) {
        journal.push_back("during " + std::to_string(v));
        // Registered first but with the highest order, so its source is sources[0] although it
        // starts last.
        subject.Block(Work("order 5"), 5);
        subject.Block(Work("order 1 a"), 1);
        subject.Block(Work("order 1 b"), 1);
    });
    ListenAfter(subject);
    Task<> sent = subject.OnNext(7);
    // Both pieces of order 1 start together. Order 5 has to wait until each of them has completed.
    EXPECT_EQ(journal, (std::vector<std::string>{"during 7", "order 1 a", "order 1 b"}));
    EXPECT_TRUE(subject.IsExecuting().Value());
    // A value sent while another is in progress fails its own task and is not delivered; the
    // journal still has three entries below.
    Task<> second = subject.OnNext(8);
    EXPECT_EQ(MessageOf(second), "Cannot execute Invoke while it is already executing");

    sources[1]->TrySetResult();
    EXPECT_EQ(journal.size(), 3u);
    sources[2]->TrySetResult();
    EXPECT_EQ(journal.back(), "order 5");
    sources[0]->TrySetResult();
    // Everything continues inside TrySetResult, without a frame step, so the journal can be read
    // straight after each completion.
    EXPECT_EQ(journal.back(), "after 7");
    EXPECT_EQ(sent.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(subject.IsExecuting().Value());
    // Block is accepted only while a value is being processed, and value 7 has just finished.
    EXPECT_THROW(subject.Block(Work("late"), 0), std::logic_error);
}

TEST_F(AwaitableSubjectTest, AFailedBlockingTaskFailsTheValueAndTheSubjectGoesOn) {
    auto blocking = SubscribeBlocking(
        subject,
        [](int v) {
            return v < 0 ? Task<>::FromException(std::make_exception_ptr(std::runtime_error("no negatives")))
                         : Task<>::Completed();
        },
        0);
    ListenAfter(subject);
    Task<> failed = subject.OnNext(-1);
    EXPECT_EQ(MessageOf(failed), "no negatives");
    EXPECT_FALSE(subject.IsExecuting().Value());
    Task<> ok = subject.OnNext(2);
    EXPECT_EQ(ok.Status(), TaskStatus::Succeeded);
    // The listener never hears -1, since its blocking task failed; only the value that succeeded
    // reaches it.
    EXPECT_EQ(journal, std::vector<std::string>{"after 2"});
}

TEST_F(AwaitableSubjectTest, ABufferReleasesItsValuesTogetherAtTheFlush) {
    subscriptions += subject.Subscribe([this](int v) { journal.push_back("during " + std::to_string(v)); });
    ListenAfter(subject);
    loop.Begin();
    // The first two calls name a frame point for the flush and the third names none, yet all three
    // values wait in the same buffer. The subject counts as executing meanwhile, which is why
    // OnNext(4) fails.
    subject.Buffer(1, tasks::FramePoint::EndOfFrame);
    subject.Buffer(2, tasks::FramePoint::EndOfFrame);
    subject.Buffer(3);
    EXPECT_EQ(MessageOf(subject.OnNext(4)), "Cannot execute Invoke while it is already executing");
    EXPECT_EQ(journal, (std::vector<std::string>{"during 1", "during 2", "during 3"}));
    loop.scheduler.RunPoint(tasks::FramePoint::Update);
    EXPECT_EQ(journal.size(), 3u);
    loop.scheduler.RunPoint(tasks::FramePoint::EndOfFrame);
    // The after calls come as one group, in the order in which the values were buffered.
    EXPECT_EQ(journal, (std::vector<std::string>{"during 1", "during 2", "during 3", "after 1", "after 2", "after 3"}));
    EXPECT_FALSE(subject.IsExecuting().Value());

    journal.clear();
    // Without a frame point nothing flushes the buffer by itself: two whole frames pass and the
    // value still waits for FlushBuffer.
    subject.Buffer(5);
    loop.Frames(2);
    EXPECT_EQ(journal, std::vector<std::string>{"during 5"});
    Task<> flushed = subject.FlushBuffer();
    EXPECT_EQ(journal.back(), "after 5");
    EXPECT_EQ(MessageOf(subject.FlushBuffer()), "Cannot flush buffer while it is empty");

    // Declared before the subscription that refers to it, so it is still alive when that
    // subscription ends.
    CompletionSource<> gate;
    auto blocking = SubscribeBlocking(subject, [&gate](int) { return gate.GetTask(); }, 0);
    Task<> pending = subject.OnNext(6);
    subject.Buffer(7);  // logged, not thrown
    EXPECT_EQ(loop.log.errors.size(), 1u);
    gate.TrySetResult();
    EXPECT_EQ(pending.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(journal.back(), "after 6");
}

TEST_F(AwaitableSubjectTest, ASwitchFollowsTheLatestSourceOnly) {
    rx::Subject<std::shared_ptr<IAsyncObservable<int>>> sourceStream;
    auto first = std::make_shared<AwaitableSubject<int>>();
    auto second = std::make_shared<AwaitableSubject<int>>();
    auto switched = Switch(sourceStream.AsObservable());
    subscriptions += switched->Subscribe([this](int v) { journal.push_back("during " + std::to_string(v)); });
    ListenAfter(*switched);
    // A switch only passes on what its source does, so blocking work can't be registered on it
    // directly; here it has no source yet either.
    EXPECT_THROW(switched->Block([] { return Task<>::Completed(); }, 0), std::logic_error);

    sourceStream.OnNext(first);
    // Work is called and started at once for each value heard, so sources[0] belongs to value 1
    // and sources[1] to value 3. Value 2 comes from the source left behind and adds none.
    auto hold = SubscribeBlocking(*switched, [this](int) { return Work("held")(); }, 0);
    Task<> held = first->OnNext(1);
    EXPECT_TRUE(switched->IsExecuting().Value());
    sourceStream.OnNext(second);
    EXPECT_FALSE(switched->IsExecuting().Value());  // the new source's state, at once
    sources[0]->TrySetResult();
    EXPECT_EQ(held.Status(), TaskStatus::Succeeded);
    first->OnNext(2).Forget();
    second->OnNext(3).Forget();
    sources[1]->TrySetResult();
    // There is no "after 1": the switch had moved to the second source before the work for value 1
    // completed, although the first source's own task still succeeded.
    EXPECT_EQ(journal, (std::vector<std::string>{"during 1", "held", "during 3", "held", "after 3"}));

    bool completed = false;
    auto end = switched->Subscribe([](int) {}, {}, [&] { completed = true; });
    // Disposing completes the listeners and detaches the switch from its source, so value 4 goes
    // unheard.
    switched->Dispose();
    EXPECT_TRUE(completed);
    second->OnNext(4).Forget();
    EXPECT_EQ(journal.back(), "after 3");
}

}  // namespace
}  // namespace px::async_observables
