/*
 * Tests the handler that shows and hides a node through animations, then the animations
 * themselves. A request goes to the handler, which notes an event, plays the matching animation
 * over the following frames and then completes a callback or an awaitable task; a newer request, a
 * skip or an inactive parent cuts that path short. The journal records events and completions in
 * the order they happen, so most handler tests compare it as a whole. The later tests drive
 * delayed, composite and looping animations directly by stepping frames.
 */
#include "common/ui/animations/active_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/ui/animations/clip_animations.h"
#include "common/ui/animations/looping_animations.h"
#include "common/ui/animations/scene_active_handler.h"
#include "common/ui/animations/ui_animations.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace px::ui_kit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ActiveHandlerTest : public ::testing::Test, public testing::EngineFixture {
protected:
    // A handler on its own node, sliding its pivot from x 0 to 1 over `slide` seconds to show and fading its
    // child out over `fade` seconds to hide.
    ActiveHandler& Handler(bool playShowOnStart = false, float slide = 0.5f, float fade = 0.5f) {
        scene::Node& node = Kept().CreateRoot("panel");
        rect = &node.Add<ui::RectTransform>({});
        scene::Node& child = node.AddChild("content");
        group = &child.Add<ui::CanvasGroup>({});
        return node.Add<ActiveHandler>({
            .playShowOnStart = playShowOnStart,
            .showAnimation = std::make_unique<SlideAnimation>(SlideAnimation::Settings{
                .slideTarget = *rect, .durationInSeconds = slide, .startPivot = {0, 0.5f}, .endPivot = {1, 0.5f}}),
            .hideAnimation = std::make_unique<FadeOutUIAnimation>(
                FadeOutUIAnimation::Settings{.fadeTarget = *group, .durationInSeconds = fade}),
            .onShow = [this] { journal.push_back("show"); },
            .onHide = [this] { journal.push_back("hide"); },
        });
    }
    void Run(double seconds) {
        // One second is 60 steps, rounded to the nearest frame, so Run(0.35) steps 21 times.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Step();
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    // Handler overwrites both pointers on each call. A test that builds a second handler must copy
    // the first pointer beforehand if it still needs it, as the first test does with instantRect.
    ui::RectTransform* rect = nullptr;
    ui::CanvasGroup* group = nullptr;
};

TEST_F(ActiveHandlerTest, ShowsAtOnceOnFirstActivationAndAnimatesOnlyWhenAskedTo) {
    ActiveHandler& instant = Handler(false);
    ui::RectTransform* instantRect = rect;
    // The first step starts the handler. Without playShowOnStart it goes straight to the end pivot
    // and raises no show event.
    Step();
    EXPECT_TRUE(instant.IsActive());
    EXPECT_EQ(instantRect->Pivot().x, 1);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    ActiveHandler& animated = Handler(true);
    Step();
    EXPECT_TRUE(animated.GetNode().ActiveSelf());
    // One frame into a slide of half a second the pivot has barely left 0. The 0.6 seconds that
    // follow outlast the slide.
    EXPECT_LT(rect->Pivot().x, 0.5f);
    Run(0.6);
    EXPECT_EQ(rect->Pivot().x, 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("show"));
}

TEST_F(ActiveHandlerTest, ARequestBeforeStartIsAppliedAgainInstantlyAndWithoutEvents) {
    ActiveHandler& shown = Handler();
    shown.SetActive(true, false, Note("shown"));
    // Nothing has been stepped yet: the slide has begun and put the pivot at its start value.
    EXPECT_EQ(rect->Pivot().x, 0);
    Step();
    // The start re-applied the request: the slide begun by it jumped to its end.
    EXPECT_EQ(rect->Pivot().x, 1);

    ActiveHandler& hidden = Handler();
    hidden.SetActive(false);
    Step();
    EXPECT_FALSE(hidden.GetNode().ActiveSelf());
    Run(1);
    // Only the first request's show event is in the journal. Its completion is dropped when the
    // start cuts the slide short, and the hide requested before the start adds no event.
    EXPECT_THAT(TakeJournal(), ElementsAre("show"));
}

TEST_F(ActiveHandlerTest, HidingPlaysTheHideAnimationThenDeactivatesBeforeCompleting) {
    ActiveHandler& handler = Handler();
    Step();
    tasks::Task<> hidden = handler.SetActiveAsync(false, false);
    // Halfway through the half-second fade alpha is near 0.5; the wide bounds leave room for
    // easing and frame rounding. The node has to stay active until the fade ends, or the fade
    // could not be seen.
    Run(0.25);
    EXPECT_TRUE(handler.GetNode().ActiveSelf());
    EXPECT_GT(group->Alpha(), 0.3f);
    EXPECT_LT(group->Alpha(), 0.7f);
    EXPECT_FALSE(hidden.IsDone());
    Run(0.35);
    EXPECT_FALSE(handler.GetNode().ActiveSelf());
    EXPECT_EQ(hidden.Status(), tasks::TaskStatus::Succeeded);
    // The same request again completes at once.
    EXPECT_TRUE(handler.SetActiveAsync(false, false).IsDone());
    // Two hide requests leave one event, since the second finds the handler already hidden.
    EXPECT_THAT(TakeJournal(), ElementsAre("hide"));
}

TEST_F(ActiveHandlerTest, ASceneHandlerIsFoundByItsContractAndHidesBeforeCompleting) {
    scene::Node& node = Kept().CreateRoot("scene root");
    scene::Node& content = node.AddChild("content");
    auto& fading = content.Add<ui::CanvasGroup>({});
    node.Add<SceneActiveHandler>({.hideAnimation = std::make_unique<FadeOutUIAnimation>(
                                      FadeOutUIAnimation::Settings{.fadeTarget = fading, .durationInSeconds = 0.2f})});
    Step();
    // The lookup goes by the interface alone, so the caller needs no knowledge of the concrete
    // component.
    scene_management::ISceneActiveHandler* handler = Kept().Find<scene_management::ISceneActiveHandler>();
    ASSERT_NE(handler, nullptr);
    tasks::Task<> hidden = handler->SetActiveAsync(false, false);
    // Starts as true so that the test also fails if the awaiting coroutine never resumes.
    bool activeWhenDone = true;
    // The coroutine takes what it needs as parameters, which are copied into its frame; captures
    // would stay in the lambda object instead. It reads the node's state at the moment the awaited
    // task completes, which proves that deactivation comes first.
    auto noted = [](tasks::Task<> task, scene::Node* hiddenNode, bool* active) -> tasks::Task<> {
        co_await task;
        *active = hiddenNode->ActiveSelf();
    };
    tasks::Task<> watch = noted(hidden, &node, &activeWhenDone);
    Run(0.3);
    EXPECT_TRUE(hidden.IsDone());
    EXPECT_FALSE(activeWhenDone);
}

TEST_F(ActiveHandlerTest, HidingWhatIsAlreadyInactiveInTheHierarchyIsImmediate) {
    scene::Node& parent = Kept().CreateRoot("parent");
    ActiveHandler& handler = Handler();
    handler.GetNode().SetParent(&parent, false);
    Step();
    parent.SetActive(false);
    // No step follows this call. Under an inactive parent the hide animation is left out, so the
    // node is deactivated and both the event and the completion are noted before SetActive
    // returns.
    handler.SetActive(false, false, Note("done"));
    EXPECT_FALSE(handler.GetNode().ActiveSelf());
    EXPECT_THAT(TakeJournal(), ElementsAre("hide", "done"));
}

TEST_F(ActiveHandlerTest, ShowingDuringAHideEndsTheHideWithoutItsCompletion) {
    ActiveHandler& handler = Handler();
    Step();
    tasks::Task<> hidden = handler.SetActiveAsync(false, false);
    // 0.2 of the fade's 0.5 seconds have passed, so the show request arrives while the hide is
    // still running.
    Run(0.2);
    handler.SetActive(true, false, Note("shown"));
    Run(1);
    EXPECT_TRUE(handler.GetNode().ActiveSelf());
    EXPECT_EQ(rect->Pivot().x, 1);
    // Its awaiter is told the transition will not finish, rather than waiting for ever.
    EXPECT_EQ(hidden.Status(), tasks::TaskStatus::Cancelled);
    EXPECT_THAT(TakeJournal(), ElementsAre("hide", "show", "shown"));
}

TEST_F(ActiveHandlerTest, SkippingJumpsToTheEndWithoutEvents) {
    ActiveHandler& handler = Handler();
    Step();
    // Skipping still runs the completion callback but not onHide or onShow. The results are
    // checked without a step, so the whole change must happen inside the call.
    handler.SetActive(false, true, Note("hidden"));
    EXPECT_FALSE(handler.GetNode().ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0);
    handler.SetActive(true, true, Note("shown"));
    EXPECT_EQ(rect->Pivot().x, 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("hidden", "shown"));
}

TEST_F(ActiveHandlerTest, AFadeOutWaitsForItsDelay) {
    scene::Node& node = Kept().CreateRoot("fading");
    auto& fading = node.Add<ui::CanvasGroup>({});
    // The fade occupies seconds 0.5 to 1.0. The samples fall at 0.45 (untouched), 0.75 (partly
    // faded) and 1.05 (gone).
    FadeOutUIAnimation fade({.fadeTarget = fading, .durationInSeconds = 0.5f, .delayInSeconds = 0.5f});
    Step();
    // The handler has no animations of its own here and serves only as the component that runs the
    // routine.
    tasks::Task<> played = Kept().CreateRoot("owner").Add<ActiveHandler>({}).StartRoutine(fade.Play({}));
    Run(0.45);
    EXPECT_EQ(fading.Alpha(), 1);
    Run(0.3);
    EXPECT_GT(fading.Alpha(), 0);
    EXPECT_LT(fading.Alpha(), 1);
    Run(0.3);
    EXPECT_EQ(fading.Alpha(), 0);
    EXPECT_TRUE(played.IsDone());
}

TEST_F(ActiveHandlerTest, ACompositeStepsItsChildrenAndCompletesAfterTwoFramesOrThreeWithAFadeIn) {
    for (const bool withFadeIn : {false, true}) {
        scene::Node& node = Kept().CreateRoot("composite");
        auto& target = node.Add<ui::RectTransform>({});
        scene::Node& child = node.AddChild("child");
        auto& fading = child.Add<ui::CanvasGroup>({});
        std::vector<std::unique_ptr<SerializableAnimation>> children;
        children.push_back(std::make_unique<SlideAnimation>(
            SlideAnimation::Settings{.slideTarget = target, .durationInSeconds = 1, .endPivot = {1, 1}}));
        if (withFadeIn) children.push_back(std::make_unique<FadeInUIAnimation>(FadeInUIAnimation::Settings{fading}));
        CompositeAnimation composite({std::move(children)});
        Step();
        int frames = 0;
        bool done = false;
        tasks::Task<> played = node.Add<ActiveHandler>({}).StartRoutine(composite.Play([&done] { done = true; }));
        // The limit of ten frames keeps a composite that never completes from hanging the test.
        while (!done && frames < 10) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, withFadeIn ? 3 : 2);
        // The slide's tween runs on by itself.
        EXPECT_LT(target.Pivot().x, 1);
        // Completion of the composite says nothing about the tweens it started: the slide needs a
        // full second, and only after 1.1 more is the pivot at its end.
        Run(1.1);
        EXPECT_EQ(target.Pivot().x, 1);
    }
}

TEST_F(ActiveHandlerTest, AToggledLoopPulsesWhileTrueAndResetsWhenFalse) {
    scene::Node& node = Kept().CreateRoot("dot");
    auto& toggle = node.Add<TogglePlayLoopingAnimation>({
        .loopingAnimation = std::make_unique<SmoothScaleLoopingAnimation>(
            SmoothScaleLoopingAnimation::Settings{.target = node, .scaleRange = {0.5f, 2}, .duration = 1}),
    });
    Step();
    toggle.Model().Set(true);
    // Both extremes start outside the range 0.5 to 2, so the first sample replaces them. The 180
    // frames cover three durations, enough to meet both ends of the range.
    float smallest = 10;
    float largest = 0;
    for (int i = 0; i < 180; ++i) {
        Step();
        smallest = std::min(smallest, node.LocalScale().x);
        largest = std::max(largest, node.LocalScale().x);
    }
    EXPECT_NEAR(smallest, 0.5f, 0.01f);
    EXPECT_NEAR(largest, 2, 0.01f);
    toggle.Model().Set(false);
    // The reset happens as the model changes, without a step. The half second after it proves that
    // the loop no longer writes the scale.
    EXPECT_EQ(node.LocalScale().x, 1);
    Run(0.5);
    EXPECT_EQ(node.LocalScale().x, 1);
}

TEST_F(ActiveHandlerTest, AnimateScaleRisesOncePerDurationThenJumpsBack) {
    scene::Node& node = Kept().CreateRoot("pulse");
    node.Add<AnimateScale>(
        {.curve = animation::AnimationCurve::Linear(0, 0, 1, 1), .scaleRange = {1, 2}, .duration = 1});
    Step();
    std::vector<float> scales;
    // 90 frames are one and a half durations, so the scale climbs from 1 to nearly 2, falls back
    // once and is climbing again when sampling stops.
    for (int i = 0; i < 90; ++i) {
        Step();
        scales.push_back(node.LocalScale().x);
    }
    int drops = 0;
    for (size_t i = 1; i < scales.size(); ++i)
        if (scales[i] < scales[i - 1]) ++drops;
    EXPECT_EQ(drops, 1);
    // Near the end of a duration one frame adds about 1/60, so some sample must lie within 0.05 of
    // the top.
    EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.95f);
}

}  // namespace
}  // namespace px::ui_kit
