/*
 * Steps an engine with chosen input events and time spans and checks the outcome: stage order,
 * time, pause, quit, handlers, tweens and teardown. Stage handlers and recorder components write
 * to one journal, so a single list shows how the engine's stages and the components' events
 * interleave. Taking or clearing the journal before the step under test drops what came earlier.
 * The lifetime tests build their engine inside the test, so that its destruction is part of what
 * is checked.
 */
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/scene.h"

namespace px::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class EngineTest : public ::testing::Test, public EngineFixture {
protected:
    // Notes every stage as it runs, and the pause and focus handlers.
    void RecordStages() {
        for (int i = 0; i < app::StageCount; ++i) {
            const auto stage = static_cast<app::Stage>(i);
            // In the journal a stage's name follows the component events of that stage, as
            // "Starts" follows "c.Start".
            hooks.Add(engine.OnStage(stage, [this, stage] {
                if (stage == app::Stage::Input)
                    journal.push_back(fmt::format("Input with {} touches", engine.Input().Touches().size()));
                else
                    journal.emplace_back(app::StageName(stage));
            }));
        }
        hooks.Add(engine.OnPause([this](bool paused) { journal.push_back(paused ? "paused" : "resumed"); }));
        hooks.Add(engine.OnFocus([this](bool focused) { journal.push_back(focused ? "focused" : "unfocused"); }));
        hooks.Add(engine.OnQuit([this] { journal.push_back("quit"); }));
    }
    static std::vector<std::string> AllStages() {
        // Input is stage 0 and is noted with its touch count, so it is written out here and the
        // loop starts at 1.
        std::vector<std::string> names{"Input with 0 touches"};
        for (int i = 1; i < app::StageCount; ++i) names.emplace_back(app::StageName(static_cast<app::Stage>(i)));
        return names;
    }

    // Members go before base classes, so these subscriptions, whose handlers capture this, are
    // destroyed while the fixture's engine still exists.
    rx::SubscriptionBag hooks;
};

TEST_F(EngineTest, OneFramePassesEveryStageInOrder) {
    engine.Scenes().Register("S", [this](scene::Scene& scene) { AddRecorder(scene.CreateRoot("s"), "c"); });
    engine.Scenes().Load("S", [this](std::exception_ptr) { journal.push_back("loaded"); });
    // The node destroys itself in the middle of the frame to show that the effect is put off:
    // d.Disabled and d.Destroyed come only after EndOfFrame.
    AddRecorder(Kept().CreateRoot("d"), "d").On() = [](Recorder& self, std::string_view event) {
        if (event == "LateUpdate") self.GetNode().Destroy();
    };
    RecordStages();
    // Drops d's Created and Enabled, which came as it was added. Those of c show up below because
    // its scene is built during the step.
    TakeJournal();

    // Focus is second in this list, yet its handler runs ahead of the Input stage.
    Step({input::PointerDown{.pointerId = 1, .position = {3, 4}}, input::Focus{.focused = false}});
    EXPECT_THAT(journal,
                ElementsAre("unfocused", "Input with 1 touches", "c.Created", "c.Enabled", "loaded", "SceneLoads",
                            "d.Start", "c.Start", "Starts", "d.Update", "c.Update", "Update", "GameTick", "Tasks",
                            "Streams", "Routines", "Tweens", "Clips", "Particles", "d.LateUpdate", "c.LateUpdate",
                            "LateUpdate", "Camera", "CameraUpdated", "PostLateUpdate", "EndOfFrame", "d.Disabled",
                            "d.Destroyed", "Destroy", "Layout", "Draw"));
    EXPECT_FALSE(engine.CurrentStage());
}

struct DeltaCase {
    double realSeconds;
    float timeScale;
    float delta;
    float unscaledDelta;
};

class EngineDelta : public EngineTest, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(EngineDelta, IsClampedThenScaled) {
    const DeltaCase& c = GetParam();
    engine.SetTimeScale(c.timeScale);
    Step();
    const DateTime before = clock->UtcNow();
    Step({}, TimeSpan::FromSeconds(c.realSeconds));
    EXPECT_FLOAT_EQ(engine.Time().delta, c.delta);
    EXPECT_FLOAT_EQ(engine.Time().unscaledDelta, c.unscaledDelta);
    // The wall clock moves by the whole step, including what the clamp cut off: after 2 seconds
    // utcNow is 2 seconds later while the unscaled delta is 1/3.
    EXPECT_EQ(engine.Time().utcNow, before + TimeSpan::FromSeconds(c.realSeconds));
    EXPECT_EQ(engine.Time().frameCount, 2);
}

// The last case shows the order: 0.5 is clamped to 1/3 and then doubled to 2/3, while scaling
// first would end at 1/3.
INSTANTIATE_TEST_SUITE_P(Steps, EngineDelta,
                         ::testing::Values(DeltaCase{0.1, 1, 0.1f, 0.1f}, DeltaCase{2.0, 1, 1 / 3.f, 1 / 3.f},
                                           DeltaCase{0.1, 0, 0, 0.1f}, DeltaCase{0.5, 2, 2 / 3.f, 1 / 3.f}));

TEST_F(EngineTest, RefusesATimeScaleThatIsNegativeOrNotANumber) {
    EXPECT_THROW(engine.SetTimeScale(-1), std::invalid_argument);
    // NaN is not less than zero, so a test for negative values alone would let it through.
    EXPECT_THROW(engine.SetTimeScale(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_EQ(engine.TimeScale(), 1);
}

TEST_F(EngineTest, LongGapBetweenFramesIsDeliveredAsPauseAndResume) {
    Step();
    RecordStages();
    // The limit lies between 4.9 and 5.1 seconds. Past it, pause and resume are delivered before
    // the first stage, and the frame still runs, with its delta clamped.
    Step({}, TimeSpan::FromSeconds(4.9));
    EXPECT_EQ(TakeJournal().front(), "Input with 0 touches");
    Step({}, TimeSpan::FromSeconds(5.1));
    const std::vector<std::string> frame = TakeJournal();
    EXPECT_THAT(std::vector(frame.begin(), frame.begin() + 3),
                ElementsAre("paused", "resumed", "Input with 0 touches"));
    EXPECT_FLOAT_EQ(engine.Time().unscaledDelta, 1 / 3.f);
}

TEST_F(EngineTest, NoFrameRunsInTheBackgroundAndHeldTouchesAreCancelled) {
    Step({input::PointerDown{.pointerId = 7}});
    RecordStages();

    Step({input::Pause{.paused = true}});
    EXPECT_THAT(TakeJournal(), ElementsAre("paused"));
    // A press made while paused is not kept: on resuming only touch 7 is listed.
    Step({input::PointerDown{.pointerId = 8}}, TimeSpan::FromMinutes(30));
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(engine.Time().frameCount, 1);

    Step({input::Pause{.paused = false}});
    EXPECT_EQ(TakeJournal().front(), "resumed");
    ASSERT_EQ(engine.Input().Touches().size(), 1u);
    EXPECT_EQ(engine.Input().Touches()[0].id, 7);
    // The touch stays in the list for the resuming frame, so code that reads touches there sees it
    // end.
    EXPECT_EQ(engine.Input().Touches()[0].phase, input::TouchPhase::Canceled);
    EXPECT_EQ(engine.Time().frameCount, 2);
}

TEST_F(EngineTest, QuitLetsTheFrameFinish) {
    RecordStages();
    // The event comes in before the stages, yet all of them run and the quit handler is called
    // last. Step returns false for this frame and for the one after, which runs no stage.
    EXPECT_FALSE(Step({input::Quit{}}));
    std::vector<std::string> expected = AllStages();
    expected.emplace_back("quit");
    EXPECT_THAT(TakeJournal(), ElementsAreArray(expected));
    EXPECT_FALSE(Step());
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(EngineTest, QuitFromInsideAFrameWaitsForItsEndAndBetweenFramesActsAtOnce) {
    auto quit = engine.OnStage(app::Stage::Update, [&] { engine.Quit(); });
    RecordStages();
    EXPECT_FALSE(Step());
    EXPECT_EQ(journal.back(), "quit");
    EXPECT_EQ(journal[journal.size() - 2], "Draw");

    EngineFixture other;
    bool quitHeard = false;
    auto heard = other.engine.OnQuit([&] { quitHeard = true; });
    // This engine is not inside a frame, so there is no end to wait for and the handler runs
    // within the call.
    other.engine.Quit();
    EXPECT_TRUE(quitHeard);
    EXPECT_FALSE(other.Step());
}

TEST_F(EngineTest, StageHandlersMayDropThemselvesAddOthersAndThrow) {
    std::vector<std::string> calls;
    rx::Subscription once;
    rx::Subscription added;
    once = engine.OnStage(app::Stage::Update, [&] {
        calls.push_back("once");
        // The closure is still running and the next statement reads its captures, so disposing of
        // the subscription must not destroy it yet.
        once.Dispose();
        // Added while the stage runs, this handler is first called in the next frame, after the
        // ones already there.
        added = engine.OnStage(app::Stage::Update, [&] { calls.push_back("added"); });
    });
    auto faulty = engine.OnStage(app::Stage::Update, [] { throw std::runtime_error("boom"); });
    auto steady = engine.OnStage(app::Stage::Update, [&] { calls.push_back("steady"); });
    Step();
    Step();
    // Frame 1 gives "once" and "steady", frame 2 "steady" and "added". The throwing handler runs
    // before "steady" both times and is logged without stopping it.
    EXPECT_THAT(calls, ElementsAre("once", "steady", "steady", "added"));
    EXPECT_THAT(logger->errors, ElementsAre("Update handler: boom", "Update handler: boom"));
}

TEST(EngineLifetime, EnginesRunOneAfterAnotherAndEachTearsItsScenesDown) {
    // Outlives both engines, as the recorder writes to it while its engine is being destroyed.
    std::vector<std::string> journal;
    for (int round = 0; round < 2; ++round) {
        auto logger = std::make_shared<CapturingLogger>();
        {
            app::Engine engine({.logger = logger});
            // The engine's logger is the current one for as long as the engine lives, which is how
            // log::Error below reaches it.
            EXPECT_EQ(CurrentRuntime().logger, logger.get());
            engine.Scenes().Kept().CreateRoot("r").Add<Recorder>({.name = "r", .journal = &journal});
            engine.Step({});
            log::Error("round {}", round);
            // Leaves only the teardown events for the check after the scope.
            journal.clear();
        }
        EXPECT_EQ(CurrentRuntime().logger, nullptr);
        EXPECT_THAT(journal, ElementsAre("r.Disabled", "r.Destroyed"));
        EXPECT_THAT(logger->errors, ElementsAre(fmt::format("round {}", round)));
        journal.clear();
    }
}

TEST_F(EngineTest, ResizeAndTheWallClockReachTheFrame) {
    clock->SetLocalOffset(TimeSpan::FromHours(2));
    // The zero size comes later but is ignored, so 1200 by 2000 stands.
    Step({input::Resize{.width = 1200, .height = 2000}, input::Resize{.width = 0, .height = 0}});
    EXPECT_EQ(engine.Width(), 1200);
    EXPECT_EQ(engine.Height(), 2000);
    EXPECT_EQ(engine.Time().localNow.Offset(), TimeSpan::FromHours(2));
    // The offset changes how the time reads locally, not the instant it names.
    EXPECT_EQ(engine.Time().localNow.UtcTicks(), clock->UtcNow().Ticks());
}

}  // namespace
}  // namespace px::testing

namespace px::testing {
namespace {

TEST_F(EngineTest, TweensStepAtTheirStageOnScaledTimeAndDieWithTheirNode) {
    scene::Node& node = engine.Scenes().Kept().CreateRoot("Mover");
    float x = 0;
    std::optional<float> seenAtUpdate;
    // Linear from 0 to 1 in one second, so x equals the scaled seconds played: 0.25 after a
    // quarter of a second.
    engine.Tweens().Play(animation::TweenSettings<float>{.get = [&] { return x; },
                                                         .set = [&](float value) { x = value; },
                                                         .to = 1,
                                                         .duration = 1,
                                                         .ease = animation::Ease::Linear,
                                                         .lifetime = node.Lifetime()});
    hooks.Add(engine.OnStage(app::Stage::Update, [&] { seenAtUpdate = x; }));
    Step();
    Step(std::vector<input::InputEvent>{}, TimeSpan::FromSeconds(0.25));
    EXPECT_FLOAT_EQ(*seenAtUpdate, 0);  // written after the updates of the frame
    EXPECT_FLOAT_EQ(x, 0.25f);
    engine.SetTimeScale(0);
    Step(std::vector<input::InputEvent>{}, TimeSpan::FromSeconds(0.25));
    EXPECT_FLOAT_EQ(x, 0.25f);
    engine.SetTimeScale(1);
    node.Destroy();
    Step();
    Step(std::vector<input::InputEvent>{}, TimeSpan::FromSeconds(0.25));
    // Had the tween outlived its node, the last step alone would have taken x to at least 0.5.
    EXPECT_LT(x, 0.3f);
    EXPECT_EQ(engine.Tweens().PlayingCount(), 0);
}

}  // namespace
}  // namespace px::testing

namespace px::testing {
namespace {

// Starts a tween as it is disabled, as a hide animation does.
class FadesOnDisable final : public scene::Component {
protected:
    void OnDisabled() override {
        // This also runs during teardown, so the engine's tweens must still exist while its scenes
        // are taken down.
        GetEngine().Tweens().Play(animation::TweenSettings<float>{
            .get = [this] { return alpha_; }, .set = [this](float a) { alpha_ = a; }, .to = 0, .duration = 1});
    }

private:
    float alpha_ = 1;
};

TEST(EngineTeardown, ComponentsMayStartTweensAsTheEngineTearsTheirScenesDown) {
    // There is no expectation to read: the end of the scope destroys the engine with the fader
    // still enabled, and the test passes if that completes.
    EngineFixture fixture;
    fixture.Kept().CreateRoot("Fader").Add<FadesOnDisable>();
    fixture.Step();
}

}  // namespace
}  // namespace px::testing
