#include "common/scene_management/screen_transition.h"

#include <stdexcept>
#include <string>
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
    transition.AddDelay(Work("extra"));
    Task<> done = transition.AwaitTransitionCompletion();
    EXPECT_TRUE(ran.empty());

    transition.MarkStartTransitionCompleted();
    EXPECT_FALSE(transition.IsStartTransitionActive().Value());
    EXPECT_THAT(ran, ElementsAre("open", "extra"));
    transition.AddDelay(Work("too late"));
    gates["open"].TrySetResult();
    EXPECT_FALSE(transition.IsCompleteTransitionActive().Value());
    gates["extra"].TrySetResult();
    EXPECT_TRUE(transition.IsCompleteTransitionActive().Value());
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
    Task<> open = transition.OpenTransition(Work("open"));
    EXPECT_TRUE(ran.empty());
    transition.MarkStartTransitionCompleted();
    EXPECT_THAT(ran, ElementsAre("open"));
}

TEST_F(Transitions, MisuseFailsWithItsMessage) {
    EXPECT_THROW(
        {
            try {
                transition.AddDelay(Work("x"));
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Cannot add delay when not transitioning.");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(static_cast<void>(transition.AwaitTransitionCompletion()), std::logic_error);
    Task<> first = transition.OpenTransition(Work("first"));
    Task<> second = transition.OpenTransition(Work("second"));
    ASSERT_EQ(second.Status(), TaskStatus::Failed);
    try {
        second.Result();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Transition is already in progress.");
    }
}

TEST_F(Transitions, AFailingDelayEndsTheTransitionWithItsError) {
    Task<> open = transition.OpenTransition(Work("open"));
    transition.MarkStartTransitionCompleted();
    gates["open"].TrySetException(std::make_exception_ptr(std::runtime_error("load failed")));
    EXPECT_EQ(open.Status(), TaskStatus::Failed);
    EXPECT_FALSE(transition.IsTransitioning().Value());
    Task<> again = transition.OpenTransition(Work("again"));
    EXPECT_TRUE(transition.IsStartTransitionActive().Value());
}

}  // namespace
}  // namespace px::scene_management
