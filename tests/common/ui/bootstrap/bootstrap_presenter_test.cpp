/*
 * Tests two ways of turning start-up progress into a fill bar, and the error panels shown on
 * failure. BootstrapPresenter fills the bar at its own pace: progress only starts it and, from the
 * half on, sets its speed. BootstrapLoadingBarPresenter instead moves the bar to each reported
 * value in a short, fixed time. Progress is set on the controlled step and reaches the presenters
 * through the runner, which has to be initialised before they are added.
 */
#include "common/ui/bootstrap/bootstrap_presenter.h"

#include <gtest/gtest.h>

#include "common/ui/bootstrap/bootstrap_fixture.h"
#include "common/ui/bootstrap/bootstrap_loading_bar_presenter.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace px::ui_kit {
namespace {

using testing::Bar;

// One frame of bar growth at factor 1, the tolerance of every timing below.
constexpr float Frame = 1.0f / 60 / BootstrapPresenter::DefaultLoadingTime;

class BootstrapPresenterTest : public ::testing::Test, protected testing::BootstrapFixture {
protected:
    // A method rather than a constructor, so that a test can put another runner in place first;
    // the presenter is given whichever runner is set at this point.
    void Build() {
        runner->Initialize(TimeSpan::FromSeconds(60));
        scene::Node& root = engine.Kept().CreateRoot("Loading");
        bar = &root.AddChild("Bar").Add<Bar>();
        generic = &root.AddChild("Generic");
        network = &root.AddChild("Network");
        text = &root.AddChild("Text");
        root.Add<BootstrapPresenter>({.fillBar = scene::Ref<views::ReactiveAssetReferenceComponent<float>>(*bar),
                                      .genericErrorContainer = scene::Ref(*generic),
                                      .networkErrorContainer = scene::Ref(*network),
                                      .initialLoadingTextContainer = scene::Ref(*text),
                                      .bootstrapper = runner});
        // Lets the presenter start before a test changes the progress.
        Step();
    }

    Bar* bar = nullptr;
    scene::Node* generic = nullptr;
    scene::Node* network = nullptr;
    scene::Node* text = nullptr;
};

// A reported progress and the time the bar then needs from one half to full.
struct SecondHalf {
    float progress;
    double seconds;
};

class BootstrapPresenterSpeedTest : public BootstrapPresenterTest, public ::testing::WithParamInterface<SecondHalf> {};

TEST_P(BootstrapPresenterSpeedTest, TheFirstHalfTakesHalfTheLoadingTimeAndTheSecondFollowsTheRealProgress) {
    Build();
    step->progress.Set(GetParam().progress);
    // Half the bar takes 1.5 seconds at each of the given progress values. After that the speed
    // differs: with 0.3 the second half takes 3 seconds, half as fast, with 0.9 it takes 0.75,
    // twice as fast, and with 0.5 the pace stays the same.
    StepSeconds(1.5);
    EXPECT_NEAR(bar->Value(), 0.5f, 2 * Frame);

    // Brackets the moment of filling to 0.05 seconds on either side: for 0.3 the bar is short of
    // full at 2.95 seconds and full at 3.05.
    StepSeconds(GetParam().seconds - 0.05);
    EXPECT_LT(bar->Value(), 1.0f);
    StepSeconds(0.1);
    EXPECT_GE(bar->Value(), 1.0f);
    // The last frame may carry the bar slightly past 1, so the value is compared with itself
    // rather than with 1.
    const float full = bar->Value();
    Step(30);
    EXPECT_EQ(bar->Value(), full) << "the bar stops once full";
}

INSTANTIATE_TEST_SUITE_P(Progress, BootstrapPresenterSpeedTest,
                         ::testing::Values(SecondHalf{0.3f, 3.0}, SecondHalf{0.9f, 0.75}, SecondHalf{0.5f, 1.5}));

TEST_F(BootstrapPresenterTest, NoProgressNoBarAndTheFirstPositiveValueStartsItOnce) {
    Build();
    StepSeconds(2);
    EXPECT_EQ(bar->Value(), 0.0f);

    step->progress.Set(0.2f);
    Step(30);
    const float afterHalfASecond = bar->Value();
    EXPECT_NEAR(afterHalfASecond, 30 * Frame, 2 * Frame);
    // Neither a higher value nor a return to zero may start, stop or restart the filling: 60
    // frames in all must give 60 frames of growth.
    step->progress.Set(0.4f);
    step->progress.Set(0.0f);
    Step(30);
    EXPECT_NEAR(bar->Value(), 60 * Frame, 3 * Frame) << "a second routine would run twice as fast";
}

class BootstrapPresenterPanelTest : public BootstrapPresenterTest, public ::testing::WithParamInterface<bool> {};

// The network panel only for a failure to reach the network, and only from the third failure on.
TEST_P(BootstrapPresenterPanelTest, TwoFailuresShowTheGenericPanelAndLaterNetworkFailuresTheNetworkPanel) {
    const bool networkFailure = GetParam();
    bootstrap::BootstrapRunnerSettings settings;
    // Counts every exception as a network failure, so the parameter alone decides which panel is
    // due.
    if (networkFailure) settings.failures.isNetworkFailure = [](const std::exception_ptr&) { return true; };
    runner = std::make_shared<testing::Runner>(step, std::move(settings));
    Build();
    EXPECT_FALSE(generic->ActiveSelf());
    EXPECT_FALSE(network->ActiveSelf());
    EXPECT_TRUE(text->ActiveSelf());

    std::vector<std::pair<bool, bool>> shown;
    // Notes which panels are up at each retry, as a pair of generic and network.
    const rx::Subscription retries =
        runner->OnRetry().Subscribe([&] { shown.emplace_back(generic->ActiveSelf(), network->ActiveSelf()); });
    // Both flags stay set, so each retry fails as well.
    step->fail = true;
    step->release = true;
    // Stops at the third retry, or after 20 seconds if the retries do not come.
    for (int seconds = 0; seconds < 20 && shown.size() < 3; ++seconds) StepSeconds(1);
    ASSERT_EQ(shown.size(), 3u);
    // The third pair is the only one that depends on the parameter: a network failure swaps the
    // panels to {false, true}, any other keeps {true, false}.
    EXPECT_EQ(shown,
              (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}, {!networkFailure, networkFailure}}));
    EXPECT_FALSE(text->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Failures, BootstrapPresenterPanelTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Network" : "Other"; });

TEST(BootstrapLoadingBarPresenterTest, ANewProgressMovesOnFromWhereTheBarStands) {
    testing::BootstrapFixture fixture;
    fixture.runner->Initialize(TimeSpan::FromSeconds(60));
    scene::Node& root = fixture.engine.Kept().CreateRoot("Loading");
    Bar& bar = root.Add<Bar>();
    // A value other than zero, so the check below shows that adding the presenter empties the bar.
    bar.Model().Set(0.7f);
    root.Add<BootstrapLoadingBarPresenter>(
        {.bootstrapper = fixture.runner, .fillBar = scene::Ref<views::ReactiveAssetReferenceComponent<float>>(bar)});
    EXPECT_EQ(bar.Value(), 0.0f) << "enabling starts from an empty bar";

    fixture.step->progress.Set(0.2f);
    // A move takes 0.175 seconds, or 10.5 frames, so five frames leave the bar partway.
    fixture.Step(5);
    const float between = bar.Value();
    EXPECT_GT(between, 0.0f);
    EXPECT_LT(between, 0.2f);

    fixture.step->progress.Set(0.6f);
    // Nothing has been stepped since the new progress was set, so the bar must already have moved
    // on from its old value instead of dropping to zero.
    EXPECT_GT(bar.Value(), between) << "the new move starts where the bar stands";
    // After nine frames the move is still under way; after eleven, about 0.183 seconds, it has
    // ended.
    fixture.Step(9);
    EXPECT_LT(bar.Value(), 0.6f);
    fixture.Step(2);
    EXPECT_FLOAT_EQ(bar.Value(), 0.6f) << "after 0.175 seconds";

    root.SetActive(false);
    // Set while the presenter is inactive. Enabling it again must pick up 0.9 as the target and
    // still begin from an empty bar; twelve frames, 0.2 seconds, are enough to get there.
    fixture.step->progress.Set(0.9f);
    root.SetActive(true);
    EXPECT_LT(bar.Value(), 0.1f) << "enabled again, the bar starts over from empty";
    fixture.Step(12);
    EXPECT_FLOAT_EQ(bar.Value(), 0.9f);
}

}  // namespace
}  // namespace px::ui_kit
