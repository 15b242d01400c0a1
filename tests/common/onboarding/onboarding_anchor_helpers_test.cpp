/*
 * Checks the helpers that switch an anchored scene node on and off, either directly or for the
 * length of a wait. The fixture supplies a node, its anchor and a gate by which the test ends the
 * wait with success, cancellation or an error.
 */
#include "common/onboarding/onboarding_anchor_helpers.h"

#include <functional>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/rx/property.h"
#include "core/tasks/completion_source.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::onboarding {
namespace {

class OnboardingAnchorHelpersTest : public ::testing::Test {
protected:
    // A wait that ends as the test says: done, cancelled or failed.
    std::function<tasks::Task<>()> Wait() {
        // The gate is looked up when the wait is called, not when it is made. A test therefore
        // installs a fresh gate before each SetActiveWhile, as a completion source can be finished
        // only once.
        return [this] { return gate->GetTask(); };
    }

    px::testing::EngineFixture fixture;
    scene::Node& marker = fixture.Kept().CreateRoot("Marker");
    tooltips::SceneAnchor anchor = tooltips::AnchorOf(marker);
    std::shared_ptr<tasks::CompletionSource<>> gate = std::make_shared<tasks::CompletionSource<>>();
};

TEST_F(OnboardingAnchorHelpersTest, TrySetActiveSwitchesThePresentNodeAndSkipsAnEmptyAnchor) {
    EXPECT_TRUE(TrySetActive(anchor, false).IsDone());
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_TRUE(TrySetActive(anchor, true).IsDone());
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_TRUE(TrySetActive(nullptr, false).IsDone());
    // This anchor exists but holds no node, unlike the null one above. Both count as nothing to
    // switch and finish at once.
    EXPECT_TRUE(TrySetActive(std::make_shared<rx::Property<scene::Ref<scene::Node>>>(), false).IsDone());
}

TEST_F(OnboardingAnchorHelpersTest, SetActiveWhileShowsTheNodeForTheWaitAndHidesItEvenWhenCancelled) {
    // Starts from hidden, so that the node being active on the next check can only come from the
    // helper.
    marker.SetActive(false);
    const tasks::Task<> done = SetActiveWhile(anchor, Wait());
    EXPECT_TRUE(marker.ActiveSelf()) << "on while the wait runs";
    gate->TrySetResult();
    fixture.Step();
    EXPECT_TRUE(done.IsDone());
    EXPECT_FALSE(marker.ActiveSelf());

    gate = std::make_shared<tasks::CompletionSource<>>();
    const tasks::Task<> cancelled = SetActiveWhile(anchor, Wait());
    gate->TrySetCancelled();
    fixture.Step();
    EXPECT_EQ(cancelled.Status(), tasks::TaskStatus::Succeeded) << "the cancellation is swallowed";
    EXPECT_FALSE(marker.ActiveSelf());

    gate = std::make_shared<tasks::CompletionSource<>>();
    // The node is hidden here after the cancelled wait, so finding it active at the end shows that
    // it was switched on and then left alone.
    const tasks::Task<> failed = SetActiveWhile(anchor, Wait());
    gate->TrySetException(std::make_exception_ptr(std::runtime_error("broken step")));
    fixture.Step();
    EXPECT_EQ(failed.Status(), tasks::TaskStatus::Failed);
    EXPECT_TRUE(marker.ActiveSelf()) << "a failure leaves the node on";
}

}  // namespace
}  // namespace px::onboarding
