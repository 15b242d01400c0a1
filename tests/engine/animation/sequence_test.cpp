/*
 * Plays sequences of tweens, callbacks and pauses through a TweenRunner and checks both the
 * animated floats and the order of events. The fixture builds tween settings whose completion adds
 * a name to the shared event list, and most tests hand a sequence to the runner and drive it with
 * explicit updates. Long and short frames must give the same order, and stopping, completing,
 * looping and dying targets must each leave the right values behind.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/tween_runner.h"

namespace px::animation {
namespace {

class SequenceTest : public testing::Test {
protected:
    // The setters keep a reference to the target, so the float must outlive the tween. The name is
    // added on completion only.
    TweenSettings<float> To(float& target, float to, float duration, const std::string& name) {
        return {.get = [&target] { return target; },
                .set = [&target](float v) { target = v; },
                .to = to,
                .duration = duration,
                .ease = Ease::Linear,
                .callbacks = {.onComplete = [this, name] { events.push_back(name); }}};
    }
    // Makes a callback that adds the name to the same list, so that callbacks and tween
    // completions can be compared in one order.
    std::function<void()> Note(const std::string& name) {
        return [this, name] { events.push_back(name); };
    }

    // a (0..1) with b joined to it, d at 0.4, a callback at 0.75 and one after them, c (1..2), a pause, a last
    // callback.
    Sequence Build() {
        Sequence sequence({.callbacks = {.onComplete = Note("sequence"), .onKill = Note("sequence kill")}});
        // Appending moves the end of the sequence, while Join and Insert place a part without
        // pushing later ones back. The total is 1 for a, 1 for c and 0.5 for the pause, which is
        // 2.5.
        sequence.Append(To(a, 1, 1, "a"))
            .Join(To(b, 2, 0.5f, "b"))
            .AppendCallback(Note("after a"))
            .Append(To(c, 3, 1, "c"))
            .Insert(0.4f, To(d, 4, 0, "d"))
            .InsertCallback(0.75f, Note("at 0.75"))
            .AppendInterval(0.5f)
            .AppendCallback(Note("end"));
        return sequence;
    }

    TweenRunner runner;
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, ChainsGroupsAndInsertsInTimeOrderWhateverTheFrameLength) {
    const std::vector<std::string> order{"d", "b", "at 0.75", "a", "after a", "c", "end", "sequence", "sequence kill"};
    // The short frame visits the events over many updates; the long one passes all of them in a
    // single update and must still sort them by time.
    for (const float frame : {0.1f, 10.0f}) {
        a = b = c = d = 0;
        events.clear();
        Sequence sequence = Build();
        EXPECT_DOUBLE_EQ(sequence.Duration(), 2.5);
        const Tween tween = runner.Play(std::move(sequence));
        // The limit of 30 keeps a sequence that never ends from hanging the test; 2.5 seconds in
        // steps of 0.1 need about 25.
        for (int i = 0; i < 30 && tween.IsPlaying(); ++i) runner.Update(frame, frame);
        EXPECT_EQ(events, order) << frame;
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 2);
        EXPECT_EQ(c, 3);
        EXPECT_EQ(d, 4);
    }
}

TEST_F(SequenceTest, StopLeavesValuesAndCompleteRunsWhatRemainsInOrder) {
    const Tween stopped = runner.Play(Build());
    runner.Update(1.5f, 1.5f);
    stopped.Stop();
    // At 1.5 seconds c is halfway through its own second, so it has reached half of 3.
    EXPECT_FLOAT_EQ(c, 1.5f);
    // A stopped sequence reports its kill but not its completion.
    EXPECT_EQ(events, (std::vector<std::string>{"d", "b", "at 0.75", "a", "after a", "sequence kill"}));

    a = b = c = d = 0;
    events.clear();
    const Tween completed = runner.Play(Build());
    runner.Update(0.6f, 0.6f);
    // At 0.6 seconds d and b have already ended. Completing must run the remaining parts without
    // repeating those two.
    completed.Complete();
    EXPECT_FALSE(completed.IsPlaying());
    EXPECT_EQ(events,
              (std::vector<std::string>{"d", "b", "at 0.75", "a", "after a", "c", "end", "sequence", "sequence kill"}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 3);
    runner.Update(1, 1);
    EXPECT_EQ(events.size(), 9u);
}

TEST_F(SequenceTest, AnEndlessYoyoPulsePlaysUntilCompleted) {
    a = 1;
    Sequence pulse;
    auto shrink = To(a, 0.9f, 1, "shrink");
    shrink.ease = Ease::InOutQuad;
    auto grow = To(a, 1.1f, 2, "grow");
    grow.ease = Ease::InOutQuad;
    grow.cycles = Endless;
    grow.loop = LoopKind::Yoyo;
    // The start of grow is read when it begins, after shrink has brought the value to 0.9, so it
    // swings between 0.9 and 1.1.
    pulse.Append(shrink).Append(grow);
    const Tween tween = runner.Play(std::move(pulse));
    runner.Update(1, 1);
    EXPECT_FLOAT_EQ(a, 0.9f);
    runner.Update(2, 2);
    EXPECT_FLOAT_EQ(a, 1.1f);
    runner.Update(1, 1);
    EXPECT_FLOAT_EQ(a, 1.0f);  // halfway back
    runner.Update(1000, 1000);
    EXPECT_TRUE(tween.IsPlaying());
    // An endless part never finishes by time; Complete ends it and makes it report "grow" once.
    tween.Complete();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"shrink", "grow"}));
}

TEST_F(SequenceTest, AYoyoSequencePlaysItsChildrenBackAndARestartReplaysThem) {
    int forward = 0;
    Sequence yoyo({.cycles = 3, .loop = LoopKind::Yoyo});
    yoyo.AppendCallback([&] { ++forward; }).Append(To(a, 1, 1, "a")).Append(To(b, 1, 1, "b"));
    runner.Play(std::move(yoyo));
    // One cycle lasts 2 seconds and the second runs backwards, so 3.5 seconds lie at 4 − 3.5 =
    // 0.5.
    runner.Update(3.5f, 3.5f);  // back at 0.5 of its own time
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    runner.Update(0.5f, 0.5f);
    EXPECT_EQ(a, 0);
    runner.Update(2, 2);
    EXPECT_EQ(b, 1);
    // The callback runs in the first and third cycles, but not while the second plays back.
    EXPECT_EQ(forward, 2);

    int calls = 0;
    Sequence inner;
    inner.AppendCallback([&] { ++calls; }).Append(To(c, 1, 1, "c"));
    Sequence restart({.cycles = 3});
    restart.Append(std::move(inner));
    runner.Play(std::move(restart));
    runner.Update(2.5f, 2.5f);
    // A restart replays the nested sequence from its beginning, so its callback runs at 0, 1 and 2
    // seconds.
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(SequenceTest, APartWhoseTargetDiesIsSkippedSilently) {
    auto target = std::make_shared<int>(0);
    auto dying = To(a, 1, 1, "dying");
    dying.lifetime = target;
    Sequence sequence;
    sequence.Append(dying).Join(To(b, 1, 1, "b"));
    const Tween tween = runner.Play(std::move(sequence));
    runner.Update(0.5f, 0.5f);
    // From here the dying part no longer writes, so a stays at 0.5 and its completion is not
    // reported. The joined b plays on to its end.
    target.reset();
    runner.Update(1, 1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"b"}));
}

TEST_F(SequenceTest, APartsCallbackMayEndItsOwnSequence) {
    Tween tween;
    auto first = To(a, 1, 1, "a");
    // The handle is captured by reference and assigned below, before the first update can run this
    // callback.
    first.callbacks.onComplete = [&] { tween.Stop(); };
    Sequence sequence({.callbacks = {.onKill = Note("sequence kill")}});
    sequence.Append(first).AppendCallback(Note("never")).Append(To(b, 1, 1, "b"));
    tween = runner.Play(std::move(sequence));
    // Five seconds would cover the whole sequence, so the stop must also hold back parts due in
    // this same update.
    runner.Update(5, 5);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"sequence kill"}));
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstUpdate) {
    const Tween tween = runner.Play(Sequence({.callbacks = {.onComplete = Note("done")}}));
    EXPECT_TRUE(tween.IsPlaying());
    // Play does not complete even an empty sequence; the first update does, although no time
    // passes.
    runner.Update(0, 0);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

}  // namespace
}  // namespace px::animation
