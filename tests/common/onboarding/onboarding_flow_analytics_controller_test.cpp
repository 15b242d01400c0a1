/*
 * Checks that completing an onboarding flow is reported to analytics under its number, and only if
 * the flow was started while being watched. The flows are simple objects whose start and
 * completion the test triggers, and a recording service lists the resulting calls.
 */
#include "common/onboarding/onboarding_flow_analytics_controller.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rx/subject.h"
#include "sdk/analytics/recording_analytics_service.h"

namespace px::onboarding {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The two public members are the test's levers: the subject announces a start and the property
// marks completion. The step index stays at 0.
class FakeFlow final : public IOnboardingFlowController {
public:
    explicit FakeFlow(std::string id, bool isCompleted = false) : completed(isCompleted), id_(std::move(id)) {}
    const std::string& Id() const override { return id_; }
    const rx::ReadOnlyProperty<int32_t>& CurrentStepIndex() const override { return step_; }
    const rx::ReadOnlyProperty<bool>& IsCompleted() const override { return completed; }
    rx::Observable<rx::Unit> OnStarted() const override { return started.AsObservable(); }

    rx::Property<bool> completed;
    rx::Subject<rx::Unit> started;

private:
    std::string id_;
    rx::Property<int32_t> step_{0};
};

TEST(OnboardingFlowAnalyticsTest, AStartedFlowReportsItsNumberWhenItCompletes) {
    auto analytics = std::make_shared<analytics::testing::RecordingAnalyticsService>();
    auto build = std::make_shared<FakeFlow>("Build");
    auto hire = std::make_shared<FakeFlow>("Hire");
    // Already complete when the controller is initialized, and it must not be reported for that.
    auto done = std::make_shared<FakeFlow>("Done", true);
    OnboardingFlowAnalyticsController controller(analytics, {build, hire, done},
                                                 {{"Build", 1}, {"Hire", 2}, {"Done", 3}});
    controller.Initialize();

    hire->completed.Set(true);
    EXPECT_THAT(analytics->calls, IsEmpty()) << "a flow that never started reports nothing";
    // A start alone sends nothing; the call follows when the same flow completes, with 1 taken
    // from the number table.
    build->started.OnNext({});
    EXPECT_THAT(analytics->calls, IsEmpty());
    build->completed.Set(true);
    EXPECT_THAT(analytics->calls, ElementsAre("onboarding_1_completed"));

    controller.Dispose();
    auto late = std::make_shared<FakeFlow>("Late");
    // A flow without a number passes construction and Initialize. The missing entry shows only
    // when the flow starts, as an exception that comes out of OnNext.
    OnboardingFlowAnalyticsController unnumbered(analytics, {late}, {});
    unnumbered.Initialize();
    EXPECT_THROW(late->started.OnNext({}), std::out_of_range);
}

}  // namespace
}  // namespace px::onboarding
