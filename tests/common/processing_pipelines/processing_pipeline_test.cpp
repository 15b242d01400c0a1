/*
 * Checks the order in which a pipeline runs its processors, when registrations and removals take
 * effect, and what it announces. Each processor gets a key that starts at its priority; if the key
 * is taken, a small step that grows by random factors moves it up until it is free, which keeps
 * registration order within a priority. Removals free their keys at the next run, while
 * announcements go out at once. The last tests put a PipelineView on top, which recomputes its
 * value when the pipeline or its input changes.
 */
#include "common/processing_pipelines/processing_pipeline.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/processing_pipelines/pipeline_view.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"

namespace px::processing_pipelines {
namespace {

// A pipeline of texts whose processors append their name, so that a run shows their order.
struct Recorder {
    // The subscription below uses both members above it and captures this object's address, so the
    // order of the three matters and a Recorder must not be moved.
    ProcessingPipeline<std::string> pipeline;
    int updates = 0;
    rx::Subscription counting = pipeline.OnUpdated().Subscribe([this] { ++updates; });

    // The handle may be ignored: dropping it does not remove the processor, only Dispose does.
    ModifierHandle Append(const std::string& name, int priority = DefaultPriority) {
        return pipeline.AddProcessor([name](std::string& text) { text += name; }, {}, priority);
    }
    std::string Run() { return pipeline.Process(""); }
};

// The engine's random source, from which the keys of a crowded priority draw their steps.
struct ProcessingPipelineTest : ::testing::Test {
    static constexpr uint64_t Seed = 27;
    Random random{Seed};
    RuntimeScope runtime{Runtime{.random = &random}};

    // How many growth factors the installed source has handed out since it was made.
    int DrawsMade() const {
        // Works on copies, so counting does not advance the installed source. The probe's next
        // number serves as a fingerprint of its state; a fresh generator with the same seed is
        // then stepped one draw at a time until its next number matches. The result is -1 if 1000
        // draws are not enough.
        Random probe = random;
        const uint32_t next = probe.NextUInt32();
        Random fresh(Seed);
        for (int draws = 0; draws < 1000; ++draws) {
            // The comparison takes its number from a temporary copy, so fresh itself moves on only
            // by the Range call below.
            if (Random(fresh).NextUInt32() == next) return draws;
            fresh.Range(1.05f, 1.2f);
        }
        return -1;
    }
};

TEST_F(ProcessingPipelineTest, RunsByPriorityThenByRegistration) {
    Recorder recorder;
    EXPECT_EQ(recorder.Run(), "");
    recorder.Append("a", 10);
    recorder.Append("b", -5);
    recorder.Append("c");
    recorder.Append("d");
    recorder.Append("e");
    recorder.Append("g", 2147483647);
    recorder.Append("h", 2147483647);
    // The default priority lies between -5 and 10, and equal priorities keep the order of
    // registration, even at the largest int.
    EXPECT_EQ(recorder.Run(), "bcdeagh");
}

TEST_F(ProcessingPipelineTest, AKeyFreedByARunIsTakenAgainByTheNextNewcomer) {
    Recorder recorder;
    ModifierHandle a = recorder.Append("a");
    recorder.Append("b");
    // Until the next run the removed one's key stays taken.
    a.Dispose();
    // The key of a still counts as taken and b holds the one after it, so c lands behind b.
    recorder.Append("c");
    EXPECT_EQ(recorder.Run(), "bc");
    // Now it is free: the newcomer takes it and runs before the older ones of its priority.
    recorder.Append("d");
    EXPECT_EQ(recorder.Run(), "dbc");
}

TEST_F(ProcessingPipelineTest, EachCollisionDrawsOneFactorFromTheEnginesRandomSource) {
    Recorder recorder;
    recorder.Append("a");
    EXPECT_EQ(DrawsMade(), 0) << "a free key needs no draw";
    recorder.Append("b");
    EXPECT_EQ(DrawsMade(), 1) << "0 is taken: 1e-6 is free";
    recorder.Append("c");
    // One draw moves c from 0 to 1e-6, which b holds, and a second moves it past b, so the total
    // goes from 1 to 3.
    EXPECT_EQ(DrawsMade(), 3) << "0 and 1e-6 are taken";
    recorder.Append("x", 5);
    EXPECT_EQ(DrawsMade(), 3);

    // Where 1e-6 is below the float's resolution the step grows until it moves the key.
    const int before1000 = (recorder.Append("k", 1000), DrawsMade());
    recorder.Append("l", 1000);
    // Floats near 1000 lie about 6.1e-5 apart, so the step has to grow from 1e-6 to over half of
    // that, some 30 times. That takes 19 growths at a factor of 1.2 and 71 at 1.05; the first draw
    // uses the ungrown step, hence 20 to 72.
    EXPECT_GE(DrawsMade() - before1000, 20);
    EXPECT_LE(DrawsMade() - before1000, 72);
    const int beforeTop = (recorder.Append("g", 2147483647), DrawsMade());
    recorder.Append("h", 2147483647);
    // The largest int becomes 2^31 as a float, whose next neighbour is 256 higher. The step must
    // pass 128, which takes 103 to 383 growths and one draw more.
    EXPECT_GE(DrawsMade() - beforeTop, 104);
    EXPECT_LE(DrawsMade() - beforeTop, 384);
    EXPECT_EQ(recorder.Run(), "abcxklgh");
}

TEST(ProcessingPipeline, ACrowdedPriorityNeedsTheEnginesRandomSource) {
    const RuntimeScope none(Runtime{});
    Recorder recorder;
    recorder.Append("a");
    recorder.Append("b", 1);
    // The first two have different priorities and so find free keys; c meets the key of a and
    // needs a draw that no source can give.
    EXPECT_THROW(recorder.Append("c"), std::logic_error);
    EXPECT_EQ(recorder.updates, 2) << "the refused registration changed nothing";
    EXPECT_EQ(recorder.Run(), "ab");
}

TEST_F(ProcessingPipelineTest, TakesProcessorsAndFunctions) {
    ProcessingPipeline<int> pipeline;
    auto twice = [](int value) { return value * 2; };
    pipeline.AddProcessor(twice);
    pipeline.AddProcessor(twice);
    pipeline.AddProcessor([](int& value) { value += 1; }, {}, 1);
    int value = 5;
    pipeline.ProcessInPlace(value);
    // The same function registered twice runs twice: 5 × 2 × 2 = 20, then the in-place processor
    // of priority 1 adds 1.
    EXPECT_EQ(value, 21);
    EXPECT_EQ(pipeline.Process(1), 5);
}

TEST_F(ProcessingPipelineTest, AppliesChangesAtTheNextProcessAndAnnouncesThemAtOnce) {
    Recorder recorder;
    ModifierHandle never = recorder.Append("never");
    never.Dispose();
    EXPECT_EQ(recorder.updates, 2);
    EXPECT_EQ(recorder.Run(), "");

    ModifierHandle a = recorder.Append("a");
    // Copies of a handle stand for one registration, so of the three disposals below only the
    // first counts.
    ModifierHandle copy = a;
    a.Dispose();
    a.Dispose();
    copy.Dispose();
    EXPECT_EQ(recorder.updates, 4) << "a second disposal removes nothing and announces nothing";
    recorder.Append("b");
    EXPECT_EQ(recorder.Run(), "b");

    // A listener that runs the pipeline when told sees the change already applied.
    std::string seen;
    rx::Subscription listener = recorder.pipeline.OnUpdated().Subscribe([&] { seen = recorder.Run(); });
    recorder.Append("c", 1);
    EXPECT_EQ(seen, "bc");
}

TEST_F(ProcessingPipelineTest, AnnouncesEveryEventOfAProcessorsUpdates) {
    Recorder recorder;
    rx::Subject<> changed;
    ModifierHandle handle = recorder.pipeline.AddProcessor([](std::string&) {}, changed.AsObservable());
    changed.OnNext();
    changed.OnNext();
    // One for the registration and one for each of the two events.
    EXPECT_EQ(recorder.updates, 3);
    handle.Dispose();
    changed.OnNext();
    EXPECT_EQ(recorder.updates, 4) << "a removed processor's updates are no longer followed";

    // A stream with a current value announces it during the registration too.
    rx::Property<int> current(1);
    recorder.pipeline.AddProcessor([](std::string&) {}, current.AsObservable().Select([] { return rx::Unit{}; }));
    // Two more than before: the registration itself and the property's current value.
    EXPECT_EQ(recorder.updates, 6);
}

TEST_F(ProcessingPipelineTest, HandlesOutliveTheirPipelineAndDroppingOneKeepsItsProcessor) {
    ModifierHandle survivor;
    {
        Recorder recorder;
        recorder.Append("kept");
        survivor = recorder.Append("x");
        EXPECT_EQ(recorder.Run(), "keptx");
    }
    survivor.Dispose();
}

TEST_F(ProcessingPipelineTest, AProcessorsErrorPassesOnAndThePipelineStaysUsable) {
    Recorder recorder;
    recorder.Append("a");
    ModifierHandle failing =
        recorder.pipeline.AddProcessor([](std::string&) { throw std::runtime_error("boom"); }, {}, 1);
    recorder.Append("b", 2);
    // The run stops at the failing processor of priority 1, so b is not reached.
    EXPECT_THROW(recorder.Run(), std::runtime_error);
    failing.Dispose();
    EXPECT_EQ(recorder.Run(), "ab");
}

TEST_F(ProcessingPipelineTest, RegistrationsFromARunningProcessorWaitForTheNextRun) {
    Recorder recorder;
    bool registered = false;
    recorder.pipeline.AddProcessor([&](std::string& text) {
        text += "a";
        // The flag is set before Append, whose announcement runs the pipeline again at once;
        // without it each nested run would register another b and never end.
        if (!std::exchange(registered, true)) recorder.Append("b");
    });
    // Its announcement makes a listener run the pipeline again while the outer run walks it.
    rx::Subscription rerun = recorder.pipeline.OnUpdated().Subscribe([&] { recorder.Run(); });
    EXPECT_EQ(recorder.Run(), "a");
    EXPECT_EQ(recorder.Run(), "ab");
}

TEST_F(ProcessingPipelineTest, PipelineViewChangesExactlyWhenTheOutputChanges) {
    auto pipeline = std::make_shared<ProcessingPipeline<int>>();
    PipelineView<int> view = GetReadOnlyReactiveProperty(pipeline, 10);
    std::vector<int> heard;
    rx::Subscription listener = view.AsReadOnly().Subscribe([&](int value) { heard.push_back(value); });

    rx::Property<int> bonus(0);
    // The processor reads the bonus afresh in each run; the stream beside it only tells the
    // pipeline that a new run would differ.
    ModifierHandle add = pipeline->AddProcessor([&bonus](int value) { return value + bonus.Value(); },
                                                bonus.AsObservable().Select([] { return rx::Unit{}; }));
    bonus.Set(5);
    ModifierHandle zero = pipeline->AddProcessor([](int value) { return value; });
    zero.Dispose();
    add.Dispose();
    // The 10 is heard on subscribing, 15 after the bonus becomes 5 and 10 after the removal. The
    // bonus of 0 and the identity processor leave the output alone and are not heard.
    EXPECT_EQ(heard, (std::vector<int>{10, 15, 10}));
    EXPECT_EQ(view.Value(), 10);
}

TEST_F(ProcessingPipelineTest, PipelineViewFollowsAnObservableInput) {
    auto pipeline = std::make_shared<ProcessingPipeline<int>>();
    pipeline->AddProcessor([](int value) { return value * 3; });
    rx::Property<int> input(2);
    PipelineView<int> view = GetReadOnlyReactiveProperty(pipeline, input);
    EXPECT_EQ(view.Value(), 6);
    input.Set(4);
    EXPECT_EQ(view.Value(), 12);
    pipeline->AddProcessor([](int value) { return value + 1; });
    // 4 × 3 + 1 = 13, so the later processor runs second.
    EXPECT_EQ(view.Value(), 13);
}

}  // namespace
}  // namespace px::processing_pipelines
