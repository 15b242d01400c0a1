/*
 * Takes a ScreenTransition through its start phase, its delays and its completing phase, and
 * checks early marks, misuse and failure. The tests end the outer phases with the two Mark calls
 * and end the delays between them by completing sources in `gates`. `ran` records when a delay is
 * started, which can be well after it was handed in.
 */
#include "common/scene_management/screen_transition.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/tasks/completion_source.h"
#include "core/tasks/frame_loop.h"

namespace px::scene_management {
namespace {

using tasks::CompletionSource;
using tasks::Task;
using tasks::TaskStatus;
using ::testing::ElementsAre;

class Transitions : public ::testing::Test {
protected:
    // A delay that records its start and ends when the test completes its source.
    IScreenTransition::Delay Work(const std::string& name) {
        return [this, name] {
            ran.push_back(name);
            // The map creates the source on first use of a name, so each delay name has its own
            // gate.
            return gates[name].GetTask();
        };
    }

    tasks::testing::FrameLoop loop;
    ScreenTransition transition;
    std::map<std::string, CompletionSource<>> gates;
    std::vector<std::string> ran;
};

TEST_F(Transitions, PhasesRunInTurnAndDelaysAddedDuringTheStartJoinTheWork) {
    Task<> open = transition.OpenTransition(Work("open"));
    EXPECT_TRUE(transition.IsTransitioning().Value());
    EXPECT_TRUE(transition.IsStartTransitionActive().Value());
    // Joins the delay given to OpenTransition, but neither starts before the start phase is marked
    // complete.
    transition.AddDelay(Work("extra"));
    Task<> done = transition.AwaitTransitionCompletion();
    EXPECT_TRUE(ran.empty());

    transition.MarkStartTransitionCompleted();
    EXPECT_FALSE(transition.IsStartTransitionActive().Value());
    EXPECT_THAT(ran, ElementsAre("open", "extra"));
    // Its gate is never completed, yet the completing phase begins once "open" and "extra" have
    // ended: a delay added after the work has started is not waited for. It does not turn up in
    // the next transition either.
    transition.AddDelay(Work("too late"));
    gates["open"].TrySetResult();
    // One of the two delays is still pending, and the completing phase needs both.
    EXPECT_FALSE(transition.IsCompleteTransitionActive().Value());
    gates["extra"].TrySetResult();
    EXPECT_TRUE(transition.IsCompleteTransitionActive().Value());
    // Added during the completing phase, so it is kept for the next transition and starts there
    // ahead of that transition's own delay.
    transition.AddDelay(Work("next time"));

    transition.MarkCompleteTransitionCompleted();
    EXPECT_EQ(open.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(done.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(transition.IsTransitioning().Value());

    ran.clear();
    Task<> second = transition.OpenTransition(Work("second"));
    transition.MarkStartTransitionCompleted();
    EXPECT_THAT(ran, ElementsAre("next time", "second"));
}

TEST_F(Transitions, AMarkBeforeItsPhaseOnlyClearsTheFlag) {
    transition.MarkStartTransitionCompleted();
    // The earlier mark is not remembered: this transition still waits for a mark of its own before
    // it starts the work.
    Task<> open = transition.OpenTransition(Work("open"));
    EXPECT_TRUE(ran.empty());
    transition.MarkStartTransitionCompleted();
    EXPECT_THAT(ran, ElementsAre("open"));
}

// The message of what the call throws, or of the failure of the task it returns.
template <typename F>
std::string FailureOf(F call) {
    try {
        // A void call can fail only by throwing directly. A call that returns a task may carry its
        // failure inside, and Result() brings it out. Exceptions other than std::logic_error pass
        // through and fail the test.
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
        } else {
            call().Result();
        }
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no failure";
}

TEST_F(Transitions, MisuseFailsWithItsMessage) {
    EXPECT_EQ(FailureOf([&] { transition.AddDelay(Work("x")); }), "Cannot add delay when not transitioning.");
    EXPECT_EQ(FailureOf([&] { return transition.AwaitTransitionCompletion(); }),
              "Cannot await transition when not transitioning.");
    // Its gate stays closed, so the transition is still in progress when the second one is opened.
    Task<> first = transition.OpenTransition(Work("first"));
    EXPECT_EQ(FailureOf([&] { return transition.OpenTransition(Work("second")); }),
              "Transition is already in progress.");
}

TEST_F(Transitions, AFailingDelayEndsTheTransitionWithItsError) {
    Task<> open = transition.OpenTransition(Work("open"));
    transition.MarkStartTransitionCompleted();
    gates["open"].TrySetException(std::make_exception_ptr(std::runtime_error("load failed")));
    EXPECT_EQ(open.Status(), TaskStatus::Failed);
    EXPECT_FALSE(transition.IsTransitioning().Value());
    // After the failure the same object can be opened again, though the completing phase was never
    // marked, and it begins with the start phase.
    Task<> again = transition.OpenTransition(Work("again"));
    EXPECT_TRUE(transition.IsStartTransitionActive().Value());
}

}  // namespace
}  // namespace px::scene_management
