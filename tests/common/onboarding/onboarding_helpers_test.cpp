/*
 * Checks the helpers that build onboarding steps out of smaller waits: waiting for a value,
 * running steps in sequence, waiting for any or all of them, and restarting a wait on reset. Most
 * tests use a Probe, whose waiter counts its starts and cancellations and ends when its gate opens
 * or its token is cancelled. Opening a gate or cancelling a token is followed by a frame, which
 * gives the waiting tasks time to react.
 */
#include "common/onboarding/onboarding_helpers.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/frame_loop.h"
#include "core/tasks/when.h"

namespace px::onboarding {
namespace {

using ::testing::ElementsAre;

// A waiter that counts its starts and the cancellations of the tokens it was given, and ends when the test says.
struct Probe {
    int starts = 0;
    int cancelled = 0;
    std::unique_ptr<tasks::CompletionSource<>> gate = std::make_unique<tasks::CompletionSource<>>();
    std::vector<rx::Subscription> watches;

    // The step keeps a pointer to this probe, so the probe must outlive each task started from it.
    OnboardingStep Waiter() {
        return [this](tasks::CancellationToken token) {
            ++starts;
            // The subscription is stored because the count relies on it staying alive while the
            // wait runs.
            watches.push_back(token.OnCancelled([this] { ++cancelled; }));
            return WaitForGateOrToken(gate->GetTask(), token);
        };
    }
    // Ends with whichever comes first, then throws if the token was cancelled, so the task
    // finishes as cancelled and not as done. With an empty token only the gate can end it.
    static tasks::Task<> WaitForGateOrToken(tasks::Task<> gate, tasks::CancellationToken token) {
        const tasks::Task<> cancelled = WaitUntil([token] { return token.IsCancelled(); }, {});
        co_await tasks::WhenAny(gate, cancelled);
        token.ThrowIfCancelled();
    }
    void Open() {
        gate->TrySetResult();
        // A fresh gate replaces the opened one, so a waiter started afterwards waits again and
        // does not finish at once.
        gate = std::make_unique<tasks::CompletionSource<>>();
    }
};

template <typename T>
bool Cancelled(const tasks::Task<T>& task) {
    return task.Status() == tasks::TaskStatus::Cancelled;
}

class OnboardingHelpersTest : public ::testing::Test {
protected:
    tasks::testing::FrameLoop loop;
};

TEST_F(OnboardingHelpersTest, WaitForTakesTheCurrentValueOrTheFirstChangeThatPasses) {
    rx::Property<int> value{3};
    // Makes the test for a limit: atLeast(5) rejects 4 and accepts 6, so the second wait below
    // ends with 6.
    const auto atLeast = [](int least) { return [least](const int& v) { return v >= least; }; };
    const tasks::Task<int> already = WaitFor<int>(value.AsObservable(), atLeast(2), {});
    EXPECT_TRUE(already.IsDone()) << "no frame needed";
    EXPECT_EQ(already.Result(), 3);

    const tasks::Task<int> later = WaitFor<int>(value.AsObservable(), atLeast(5), {});
    value.Set(4);
    EXPECT_FALSE(later.IsDone());
    value.Set(6);
    ASSERT_TRUE(later.IsDone());
    EXPECT_EQ(later.Result(), 6);

    // A plain stream misses what came before the wait.
    rx::Subject<int> stream;
    tasks::CancellationSource source;
    // 9 would pass the limit of 0, but a subject does not repeat old values to a later subscriber.
    // The wait stays open until its token is cancelled.
    stream.OnNext(9);
    const tasks::Task<int> missed = WaitFor<int>(stream.AsObservable(), atLeast(0), source.Token());
    EXPECT_FALSE(missed.IsDone());
    source.Cancel();
    EXPECT_TRUE(Cancelled(missed));
}

TEST_F(OnboardingHelpersTest, CombineChecksTheTokenBeforeEveryStep) {
    std::vector<int> order;
    const auto step = [&order](int index) {
        return OnboardingStep(
            [&order, index](tasks::CancellationToken) { return Do([&order, index] { order.push_back(index); }); });
    };
    tasks::CancellationSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(Combine({}, cancelled.Token()).IsDone()) << "no steps end at once, whatever the token";
    // The token is already cancelled, so even the first step is skipped.
    EXPECT_TRUE(Cancelled(Combine({step(0)}, cancelled.Token())));
    EXPECT_TRUE(order.empty());

    // A step that ignores the token is still the last one run.
    Probe deaf;
    tasks::CancellationSource source;
    // Step 1 runs at once and the deaf step then holds the sequence. Cancelling does not end that
    // step; after its gate opens, the check before step 2 stops the sequence, so the order holds
    // only 1.
    const tasks::Task<> sequence = Combine(
        {step(1), [&deaf](tasks::CancellationToken) { return Probe::WaitForGateOrToken(deaf.gate->GetTask(), {}); },
         step(2)},
        source.Token());
    source.Cancel();
    deaf.Open();
    loop.Frame();
    EXPECT_TRUE(Cancelled(sequence));
    EXPECT_THAT(order, ElementsAre(1));

    // The form without a token awaits each step before the next.
    Probe slow;
    const auto record = [&order](int index) {
        return [&order, index] { return Do([&order, index] { order.push_back(index); }); };
    };
    const tasks::Task<> plain =
        Combine({record(3), [&slow] { return Probe::WaitForGateOrToken(slow.gate->GetTask(), {}); }, record(4)});
    // Step 3 has run during the call itself, while 4 still waits for the slow step between them.
    EXPECT_THAT(order, ElementsAre(1, 3));
    slow.Open();
    loop.Frame();
    EXPECT_TRUE(plain.IsDone());
    EXPECT_THAT(order, ElementsAre(1, 3, 4));
}

TEST_F(OnboardingHelpersTest, WaitForAnyEndsWithTheFirstAndCancelsTheRest) {
    Probe first;
    Probe second;
    // Opened directly and not through Open, which would swap in a new gate and leave the waiter
    // waiting.
    first.gate->TrySetResult();
    const tasks::Task<> any = WaitForAny({first.Waiter(), second.Waiter()});
    loop.Frame();
    EXPECT_TRUE(any.IsDone());
    EXPECT_EQ(second.cancelled, 1);

    Probe a;
    Probe b;
    tasks::CancellationSource outer;
    // One finished waiter is not enough here. The outer token then cancels the other one, which
    // has to see it through the token it was given.
    const tasks::Task<> all = WaitForAll({a.Waiter(), b.Waiter()}, outer.Token());
    a.Open();
    loop.Frame();
    EXPECT_FALSE(all.IsDone());
    outer.Cancel();
    loop.Frame();
    EXPECT_TRUE(Cancelled(all));
    EXPECT_EQ(b.cancelled, 1);
}

TEST_F(OnboardingHelpersTest, ResetOrCompleteAfterWaitStartsAgainAtEveryReset) {
    Probe reset;
    Probe complete;
    // Both waiters start at once. Two resets bring each to three starts, the third reset waiter
    // being the one still pending when the other side completes and ends the race.
    const tasks::Task<> race = ResetOrCompleteAfterWait(reset.Waiter(), complete.Waiter());
    EXPECT_EQ(complete.starts, 1);
    reset.Open();
    loop.Frames(2);
    reset.Open();
    loop.Frames(2);
    EXPECT_EQ(complete.starts, 3) << "each reset starts it from its beginning";
    EXPECT_FALSE(race.IsDone());
    complete.Open();
    loop.Frames(2);
    EXPECT_TRUE(race.IsDone());
    EXPECT_EQ(reset.starts, 3);
    EXPECT_TRUE(loop.log.errors.empty());
}

}  // namespace
}  // namespace px::onboarding
