/*
 * Drives single tweens through a TweenRunner and checks written values, callback order, end
 * notifications and logged warnings. The fixture provides settings that animate one shared float
 * and count the writes, along with callbacks that record their names. A test passes settings to
 * Play, advances time by hand and uses the returned handle to stop, complete or query the tween.
 * Because time moves only through these updates, each expected value can be worked out from the
 * seconds passed.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/log.h"
#include "core/runtime.h"
#include "engine/animation/tween_runner.h"

namespace px::animation {
namespace {

// Collects messages of Warning level or above, for tests that count them.
class TweenLogger final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        if (level >= LogLevel::Warning) lines.emplace_back(message);
    }
    std::vector<std::string> lines;
};

class TweenTest : public testing::Test {
protected:
    // Settings for a linear tween of the shared value, so the value follows directly from the
    // elapsed share of the duration. The write count reveals writes that would leave the value
    // unchanged.
    TweenSettings<float> Value(float to, float duration = 1) {
        return {.get = [this] { return value; },
                .set =
                    [this](float v) {
                        value = v;
                        ++writes;
                    },
                .to = to,
                .duration = duration,
                .ease = Ease::Linear};
    }
    // Records four callbacks under a name, leaving out onUpdate, whose calls depend on the number
    // of frames.
    TweenCallbacks Record(const std::string& name) {
        return {.onStart = [this, name] { events.push_back(name + " start"); },
                .onStepComplete = [this, name] { events.push_back(name + " step"); },
                .onComplete = [this, name] { events.push_back(name + " complete"); },
                .onKill = [this, name] { events.push_back(name + " kill"); }};
    }
    // Advances scaled and unscaled time equally.
    void Step(float seconds) { runner.Update(seconds, seconds); }

    TweenLogger logger;
    // Declared between logger and runner: members are destroyed in reverse, so the runner can
    // still log while it goes away.
    RuntimeScope scope{{.logger = &logger}};
    TweenRunner runner;
    float value = 0;
    int writes = 0;
    std::vector<std::string> events;
};

TEST_F(TweenTest, WaitsItsDelayThenPlaysItsCycles) {
    auto settings = Value(10);
    settings.delay = 0.5f;
    settings.cycles = 2;
    settings.loop = LoopKind::Yoyo;
    settings.callbacks = Record("t");
    const Tween tween = runner.Play(settings);
    Step(0.25f);
    // Nothing is written during the delay, not even the starting value.
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(tween.IsPlaying());
    Step(0.5f);
    // 0.75 seconds less the delay of 0.5 leave a quarter of the first cycle.
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step(1);
    EXPECT_FLOAT_EQ(value, 7.5f);  // on its way back
    Step(1);
    // An even number of yoyo cycles ends where it began, not at the target of 10.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"t start", "t step", "t step", "t complete", "t kill"}));
}

TEST_F(TweenTest, EachLoopKindBeginsItsSecondCycleItsOwnWay) {
    const std::pair<LoopKind, float> cases[] = {
        {LoopKind::Restart, 2.5f}, {LoopKind::Yoyo, 7.5f}, {LoopKind::Incremental, 12.5f}};
    for (const auto& [loop, expected] : cases) {
        value = 0;
        auto settings = Value(10);
        settings.cycles = 3;
        settings.loop = loop;
        const Tween tween = runner.Play(settings);
        // All three kinds are a quarter into their second cycle: Restart begins again from 0, Yoyo
        // comes back from 10, and Incremental adds 2.5 to the 10 already reached.
        Step(1.25f);
        EXPECT_FLOAT_EQ(value, expected) << static_cast<int>(loop);
        // The tweens share one value, so this one must not go on writing during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, StopLeavesTheValueAndCompleteWritesTheEnd) {
    auto stopped = Value(10);
    stopped.callbacks = Record("stopped");
    const Tween a = runner.Play(stopped);
    Step(0.5f);
    a.Stop();
    EXPECT_FLOAT_EQ(value, 5);
    // Stopping reports the kill, but neither a step nor a completion.
    EXPECT_EQ(events, (std::vector<std::string>{"stopped start", "stopped kill"}));

    events.clear();
    auto completed = Value(20);
    completed.delay = 3;
    completed.callbacks = Record("completed");
    const Tween b = runner.Play(completed);
    Step(0.5f);
    // The tween is still in its delay. Completing it skips the wait, writes the end and still
    // reports its start first.
    b.Complete();
    EXPECT_EQ(value, 20);
    EXPECT_EQ(events,
              (std::vector<std::string>{"completed start", "completed step", "completed complete", "completed kill"}));
    // Stale handles do nothing.
    for (Tween stale : {a, b, Tween{}}) {
        stale.Stop();
        stale.Complete();
        stale.Kill();
        EXPECT_FALSE(stale.IsPlaying());
    }
    Step(1);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentCycle) {
    auto settings = Value(10);
    settings.cycles = Endless;
    settings.loop = LoopKind::Incremental;
    Tween tween = runner.Play(settings);
    Step(100.5f);
    // A hundred full cycles add 1000 and the half cycle adds 5.
    EXPECT_FLOAT_EQ(value, 1005);
    tween.Complete();
    // Complete cannot reach a last cycle here, so it finishes the 101st: 101 × 10 = 1010.
    EXPECT_FLOAT_EQ(value, 1010);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, DiesWithItsTargetWithoutWritingOrCallingBack) {
    auto target = std::make_shared<int>(0);
    auto settings = Value(10);
    settings.lifetime = target;
    settings.callbacks = Record("t");
    const Tween tween = runner.Play(settings);
    std::vector<TweenEnd> ends;
    const auto ended = tween.OnEnded([&](TweenEnd end) { ends.push_back(end); });
    Step(0.5f);
    // Taken before the target goes away, to show that neither the next update nor Complete writes
    // again.
    const int writesBefore = writes;
    target.reset();
    Step(0.1f);
    tween.Complete();
    EXPECT_EQ(writes, writesBefore);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"t start"}));
    // The end listener still hears of the cancellation, although the tween's own callbacks, onKill
    // included, stay silent.
    EXPECT_EQ(ends, (std::vector<TweenEnd>{TweenEnd::Cancelled}));
}

TEST_F(TweenTest, CallbacksMayStopStartAndCompleteTweensDuringTheUpdate) {
    float other = 0;
    Tween later;
    Tween started;
    auto first = Value(10);
    first.callbacks.onUpdate = [&] {
        later.Stop();
        // The callback runs on each update of the first tween; this check keeps it from starting
        // another while one is playing.
        if (!started.IsPlaying()) {
            started = runner.Play(TweenSettings<float>{.set = [&](float v) { other = v; }, .to = 4, .from = 0});
        }
    };
    first.callbacks.onComplete = [&] { events.push_back("first complete"); };
    const Tween tween = runner.Play(first);
    // Played after the first tween, so its turn comes after the callback that stops it. The added
    // 100 would show up in other if it wrote even once.
    later = runner.Play(TweenSettings<float>{.set = [&](float v) { other = v + 100; }, .to = 1, .from = 0});
    Step(0.5f);
    EXPECT_FALSE(later.IsPlaying());
    EXPECT_EQ(other, 0);  // the one started here plays from the next update
    EXPECT_TRUE(started.IsPlaying());
    Step(1.5f);
    EXPECT_EQ(other, 4);

    // A tween that completes itself from its own callback finishes once that callback has returned.
    auto self = Value(30);
    Tween selfHandle;
    // The handle is captured before it has a value; this works because onStart runs in the update,
    // after Play has returned.
    self.callbacks.onStart = [&] { selfHandle.Complete(); };
    self.callbacks.onComplete = [&] { events.push_back("self complete"); };
    selfHandle = runner.Play(self);
    Step(0.1f);
    // A tenth of a second would not bring the value to 30 by time, so the completion from inside
    // the callback took effect.
    EXPECT_EQ(value, 30);
    EXPECT_FALSE(selfHandle.IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"first complete", "self complete"}));
}

TEST_F(TweenTest, EndListenersHearHowItEndedUnlessTheyLetGo) {
    const Tween done = runner.Play(Value(1));
    const Tween stopped = runner.Play(Value(1));
    const Tween dropped = runner.Play(Value(1));
    std::vector<TweenEnd> ends;
    const auto a = done.OnEnded([&](TweenEnd end) { ends.push_back(end); });
    const auto b = stopped.OnEnded([&](TweenEnd end) { ends.push_back(end); });
    auto c = dropped.OnEnded([&](TweenEnd) { ADD_FAILURE(); });
    c.Dispose();
    // This tween ends before the update that completes the other, which puts Cancelled first in
    // the list.
    stopped.Stop();
    Step(2);
    EXPECT_EQ(ends, (std::vector<TweenEnd>{TweenEnd::Cancelled, TweenEnd::Completed}));
    // Listening to a tween that has already ended gives an inactive subscription and does not call
    // the listener.
    EXPECT_FALSE(done.OnEnded([](TweenEnd) { ADD_FAILURE(); }).IsActive());
}

TEST_F(TweenTest, StartsFromTheGivenOrRelativeValueAndMayIgnoreTheTimeScale) {
    value = 2;
    auto relative = Value(3);
    relative.relative = true;
    runner.Play(relative);
    runner.Update(0.5f, 0.5f);
    // The target is the start plus 3, so the tween runs from 2 to 5 and is at 3.5 halfway.
    EXPECT_FLOAT_EQ(value, 3.5f);
    runner.Update(1, 1);
    EXPECT_EQ(value, 5);

    auto unscaled = Value(10);
    unscaled.from = 0;
    unscaled.unscaledTime = true;
    runner.Play(unscaled);
    // Scaled time stands still, as in a paused game, but the tween follows the second argument and
    // reaches half of 10.
    runner.Update(0, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    // Ends the unscaled tween before the next one uses the same value.
    runner.Update(1, 1);

    auto offset = Value(3);
    offset.from = 10;
    offset.relative = true;
    runner.Play(offset);
    runner.Update(1, 1);
    // With both settings the target is relative to the given start, not to the current value: 10 +
    // 3.
    EXPECT_EQ(value, 13);
}

TEST_F(TweenTest, PointsColoursAndCurvesReachTheirEndsExactly) {
    Vec2 point{1, 2};
    runner.Play(TweenSettings<Vec2>{
        .get = [&] { return point; }, .set = [&](Vec2 v) { point = v; }, .to = {0.3f, 0.7f}, .duration = 0.3f});
    Color colour = Color::White();
    runner.Play(TweenSettings<Color>{.get = [&] { return colour; },
                                     .set = [&](const Color& c) { colour = c; },
                                     .to = Color::Hex(0x336699, 0.2f),
                                     .duration = 0.7f,
                                     .ease = Ease::InOutElastic});
    // Scale eased by a curve: curve(0) + (curve(1) − curve(0)) × curve(t).
    const auto curve = AnimationCurve({{0, 0.5f, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    // The tween runs from the curve's first value to its last, and the curve also eases it. At
    // half time it is at 0.5 + 0.5 × 1.2 = 1.1.
    auto pop = Value(curve.Evaluate(1), 2);
    pop.from = curve.Evaluate(0);
    pop.ease = curve;
    runner.Play(pop);
    Step(1);
    EXPECT_FLOAT_EQ(value, 0.5f + 0.5f * 1.2f);
    Step(1.01f);
    // Compared exactly: the end must be the given target, without rounding left over from
    // interpolation.
    EXPECT_EQ(point, Vec2(0.3f, 0.7f));
    EXPECT_EQ(colour, Color::Hex(0x336699, 0.2f));
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, PunchAndShakeSwingAndComeBack) {
    Vec2 point{5, 5};
    auto get = [&] { return point; };
    auto set = [&](Vec2 v) { point = v; };
    // The strength is an offset from the point's starting position, so the zero in x keeps that
    // axis still.
    runner.Play(PunchSettings<Vec2>{.get = get, .set = set, .strength = {0, 10}, .duration = 1, .frequency = 1});
    Step(0.25f);
    EXPECT_NEAR(point.y, 5 + 10 * 0.75f, 1e-4f);  // a quarter swing, three quarters of its size left
    EXPECT_EQ(point.x, 5);
    Step(1);
    // Once the duration has passed, the starting point is restored exactly.
    EXPECT_EQ(point, Vec2(5, 5));

    std::vector<float> paths[2];
    // The same shake runs twice from the same value, so equal seeds must give equal paths, write
    // for write.
    for (auto& path : paths) {
        value = 1;
        runner.Play(ShakeSettings<float>{.get = [this] { return value; },
                                         .set =
                                             [&](float v) {
                                                 value = v;
                                                 path.push_back(v);
                                             },
                                         .strength = 2,
                                         .duration = 1,
                                         .seed = 7});
        // Twelve steps of 0.1 go beyond the duration, so the first shake has ended before the
        // second starts.
        for (int frame = 0; frame < 12; ++frame) Step(0.1f);
        EXPECT_EQ(value, 1);
    }
    EXPECT_EQ(paths[0], paths[1]);
    // Without this check a shake that never moved would pass the others.
    EXPECT_TRUE(std::ranges::any_of(paths[0], [](float v) { return std::abs(v - 1) > 0.1f; }));
    EXPECT_TRUE(std::ranges::all_of(paths[0], [](float v) { return std::abs(v - 1) <= 2; }));
}

TEST_F(TweenTest, GrowsPastItsCapacityWithAWarning) {
    TweenRunner small({.capacity = 2});
    // The capacity doubles when full: the third tween takes it from 2 to 4 and the fifth to 8, one
    // warning each time.
    for (int i = 0; i < 5; ++i) small.Play(Value(10));
    EXPECT_EQ(small.PlayingCount(), 5);
    EXPECT_EQ(small.Capacity(), 8);
    EXPECT_EQ(logger.lines.size(), 2u);
    small.Update(1, 1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(small.PlayingCount(), 0);
}

TEST_F(TweenTest, AThrowingSetterIsLoggedAndEndsOnlyItsTween) {
    const Tween failing =
        runner.Play(TweenSettings<float>{.set = [](float) { throw std::runtime_error("broken"); }, .from = 0});
    // Played after the failing tween, so it shows that the exception does not cut the update
    // short.
    const Tween fine = runner.Play(Value(10));
    Step(0.5f);
    EXPECT_FALSE(failing.IsPlaying());
    EXPECT_TRUE(fine.IsPlaying());
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(logger.lines.size(), 1u);
    // A tween without a setter is refused by Play itself, before any update.
    EXPECT_THROW(runner.Play(TweenSettings<float>{.get = [] { return 0.0f; }}), std::invalid_argument);
}

TEST_F(TweenTest, ARunnerThatGoesAwayCancelsItsTweens) {
    std::vector<TweenEnd> ends;
    Tween tween;
    // Held outside the block so that the subscription is still there when the runner's destruction
    // cancels the tween.
    rx::Subscription ended;
    {
        TweenRunner local;
        tween = local.Play(Value(10));
        ended = tween.OnEnded([&](TweenEnd end) { ends.push_back(end); });
    }
    EXPECT_FALSE(tween.IsPlaying());
    // The handle has outlived its runner. Completing it does nothing, and the listener is not
    // called a second time.
    tween.Complete();
    EXPECT_EQ(ends, (std::vector<TweenEnd>{TweenEnd::Cancelled}));
}

}  // namespace
}  // namespace px::animation
