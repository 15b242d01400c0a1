/*
 * Checks the controller that runs the steps of one onboarding flow, from a saved step index to
 * completion, cancellation or failure. The fixture builds steps that record their index and token
 * and then wait on a gate, so the test decides when and how each step ends. Initialize settles a
 * flow that is already complete at once; otherwise the run begins one frame later. Opening a gate
 * lets the flow move on without a further frame.
 */
#include "common/onboarding/onboarding_flow_controller.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/tasks/completion_source.h"
#include "core/tasks/frame_loop.h"
#include "core/tasks/scheduler.h"

namespace px::onboarding {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes no token on purpose, so only the flow that awaits it can stop it. The pointer must stay
// valid for as long as the task may resume.
tasks::Task<> MarkAfterASecond(bool* resumed) {
    co_await tasks::Delay(1.0);
    *resumed = true;
}

// Steps that record their calls; each waits for the test to open its gate.
class FlowTest : public ::testing::Test {
protected:
    OnboardingStep Gated(int index) {
        return [this, index](tasks::CancellationToken token) {
            calls.push_back(index);
            tokens.push_back(token);
            // The gate is looked up when the step runs, so a test can open it beforehand or
            // afterwards.
            return gates.at(static_cast<size_t>(index))->GetTask();
        };
    }
    std::vector<OnboardingStep> Steps(int count) {
        std::vector<OnboardingStep> steps;
        for (int i = 0; i < count; ++i) {
            // Gates are added to those already there while the indices start again at 0. A second
            // flow made in the same test would therefore wait on the first flow's gates, so run
            // the steps of only one flow per test.
            gates.push_back(std::make_unique<tasks::CompletionSource<>>());
            steps.push_back(Gated(i));
        }
        return steps;
    }
    std::shared_ptr<OnboardingFlowController> Flow(int index, bool completed, bool autoCompleted, int steps) {
        auto flow = std::make_shared<OnboardingFlowController>(
            "Flow", index, completed,
            [this, autoCompleted] {
                ++conditionChecks;
                return autoCompleted;
            },
            Steps(steps));
        // The bag keeps the subscription alive after this method returns. The count is shared by
        // the flows of a test, so a test with several resets it.
        started += flow->OnStarted().Subscribe([this](rx::Unit) { ++starts; });
        return flow;
    }

    tasks::testing::FrameLoop loop;
    std::vector<std::unique_ptr<tasks::CompletionSource<>>> gates;
    std::vector<int> calls;
    std::vector<tasks::CancellationToken> tokens;
    int starts = 0;
    int conditionChecks = 0;
    rx::SubscriptionBag started;
};

TEST_F(FlowTest, RunsItsStepsInOrderFromTheSavedIndexAfterOneFrame) {
    // The saved index is 1, so step 0 of the three is not run again.
    auto flow = Flow(1, false, false, 3);
    flow->Initialize();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(starts, 0);
    loop.Frame();
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(calls, ElementsAre(1));
    gates[1]->TrySetResult();
    EXPECT_EQ(flow->CurrentStepIndex().Value(), 2);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_FALSE(flow->IsCompleted().Value());
    gates[2]->TrySetResult();
    // The index ends one past the last step: 3 for three steps. A flow saved with such a value has
    // nothing left to run.
    EXPECT_EQ(flow->CurrentStepIndex().Value(), 3);
    EXPECT_TRUE(flow->IsCompleted().Value());
    EXPECT_TRUE(loop.log.errors.empty());
}

// Saved as complete, complete by its condition, or saved past its last step.
TEST_F(FlowTest, CompletesWithoutRunningAStepWhenNothingIsLeft) {
    struct Case {
        int index;
        bool completed;
        bool autoCompleted;
        bool completesAtOnce;
        int startsAfterAFrame;
    };
    for (const Case& c :
         {Case{0, true, false, true, 0}, Case{0, false, true, true, 0}, Case{2, false, false, false, 1}}) {
        starts = 0;
        calls.clear();
        auto flow = Flow(c.index, c.completed, c.autoCompleted, 2);
        flow->Initialize();
        EXPECT_EQ(flow->IsCompleted().Value(), c.completesAtOnce);
        loop.Frame();
        EXPECT_TRUE(flow->IsCompleted().Value());
        EXPECT_EQ(starts, c.startsAfterAFrame);
        EXPECT_THAT(calls, IsEmpty());
    }
}

TEST_F(FlowTest, DisposingCancelsTheRunningStepAndKeepsItsIndex) {
    auto flow = Flow(0, false, false, 2);
    flow->Dispose();  // nothing to cancel yet
    flow->Initialize();
    loop.Frame();
    ASSERT_THAT(calls, ElementsAre(0));
    flow->Dispose();
    EXPECT_TRUE(tokens[0].IsCancelled());
    // The gate opens only after the flow was disposed. The late result must neither raise the
    // index nor start step 1.
    gates[0]->TrySetResult();
    loop.Frames(2);
    EXPECT_EQ(flow->CurrentStepIndex().Value(), 0);
    EXPECT_FALSE(flow->IsCompleted().Value());
    EXPECT_THAT(calls, ElementsAre(0));
    EXPECT_TRUE(loop.log.errors.empty()) << "a cancelled run is quiet";
}

// A wait that takes no token ends with the flow all the same, and the frame before the first step too.
TEST_F(FlowTest, WaitsWithoutATokenDieWithTheFlow) {
    bool resumed = false;
    auto flow = std::make_shared<OnboardingFlowController>(
        "Flow", 0, false, nullptr,
        std::vector<OnboardingStep>{[&resumed](tasks::CancellationToken) { return MarkAfterASecond(&resumed); }});
    flow->Initialize();
    loop.Frame();
    flow->Dispose();
    for (int i = 0; i < 120; ++i) loop.Frame();
    EXPECT_FALSE(resumed);

    auto never = Flow(0, false, false, 1);
    never->Initialize();
    // Disposed in the frame between Initialize and the first step, so not even the start is
    // announced.
    never->Dispose();
    loop.Frames(2);
    EXPECT_EQ(starts, 0);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(FlowTest, AFailingStepLeavesTheFlowIncompleteAndIsReported) {
    auto flow = Flow(0, false, false, 2);
    flow->Initialize();
    loop.Frame();
    gates[0]->TrySetException(std::make_exception_ptr(std::runtime_error("step broke")));
    loop.Frame();
    // The flow is released before the log is read, so an error reported as late as that still
    // counts.
    flow.reset();
    EXPECT_THAT(calls, ElementsAre(0));
    EXPECT_FALSE(loop.log.errors.empty());
}

}  // namespace
}  // namespace px::onboarding
