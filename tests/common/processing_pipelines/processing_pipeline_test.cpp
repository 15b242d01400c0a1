#include "common/processing_pipelines/processing_pipeline.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/processing_pipelines/pipeline_view.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"

namespace px::processing_pipelines {
namespace {

// A pipeline of texts whose processors append their name, so that a run shows their order.
struct Recorder {
    ProcessingPipeline<std::string> pipeline;
    int updates = 0;
    rx::Subscription counting = pipeline.OnUpdated().Subscribe([this] { ++updates; });

    ModifierHandle Append(const std::string& name, int priority = DefaultPriority) {
        return pipeline.AddProcessor([name](std::string& text) { text += name; }, {}, priority);
    }
    std::string Run() { return pipeline.Process(""); }
};

TEST(ProcessingPipeline, RunsByPriorityThenByRegistration) {
    Recorder recorder;
    EXPECT_EQ(recorder.Run(), "");
    recorder.Append("a", 10);
    recorder.Append("b", -5);
    ModifierHandle c = recorder.Append("c");
    recorder.Append("d");
    recorder.Append("e");
    EXPECT_EQ(recorder.Run(), "bcdea");

    // A newcomer at a priority whose older processor has gone still runs after the remaining ones.
    c.Dispose();
    EXPECT_EQ(recorder.Run(), "bdea");
    recorder.Append("f");
    EXPECT_EQ(recorder.Run(), "bdefa");
    recorder.Append("g", 2147483647);
    recorder.Append("h", 2147483647);
    EXPECT_EQ(recorder.Run(), "bdefagh");
}

TEST(ProcessingPipeline, TakesProcessorsAndFunctions) {
    ProcessingPipeline<int> pipeline;
    auto twice = [](int value) { return value * 2; };
    pipeline.AddProcessor(twice);
    pipeline.AddProcessor(twice);
    pipeline.AddProcessor([](int& value) { value += 1; }, {}, 1);
    int value = 5;
    pipeline.ProcessInPlace(value);
    EXPECT_EQ(value, 21);
    EXPECT_EQ(pipeline.Process(1), 5);
}

TEST(ProcessingPipeline, AppliesChangesAtTheNextProcessAndAnnouncesThemAtOnce) {
    Recorder recorder;
    ModifierHandle never = recorder.Append("never");
    never.Dispose();
    EXPECT_EQ(recorder.updates, 2);
    EXPECT_EQ(recorder.Run(), "");

    ModifierHandle a = recorder.Append("a");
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
    recorder.Append("c");
    EXPECT_EQ(seen, "bc");
}

TEST(ProcessingPipeline, AnnouncesEveryEventOfAProcessorsUpdates) {
    Recorder recorder;
    rx::Subject<> changed;
    ModifierHandle handle = recorder.pipeline.AddProcessor([](std::string&) {}, changed.AsObservable());
    changed.OnNext();
    changed.OnNext();
    EXPECT_EQ(recorder.updates, 3);
    handle.Dispose();
    changed.OnNext();
    EXPECT_EQ(recorder.updates, 4) << "a removed processor's updates are no longer followed";

    // A stream with a current value announces it during the registration too.
    rx::Property<int> current(1);
    recorder.pipeline.AddProcessor([](std::string&) {}, current.AsObservable().Select([] { return rx::Unit{}; }));
    EXPECT_EQ(recorder.updates, 6);
}

TEST(ProcessingPipeline, HandlesOutliveTheirPipelineAndDroppingOneKeepsItsProcessor) {
    ModifierHandle survivor;
    {
        Recorder recorder;
        recorder.Append("kept");
        survivor = recorder.Append("x");
        EXPECT_EQ(recorder.Run(), "keptx");
    }
    survivor.Dispose();
}

TEST(ProcessingPipeline, AProcessorsErrorPassesOnAndThePipelineStaysUsable) {
    Recorder recorder;
    recorder.Append("a");
    ModifierHandle failing =
        recorder.pipeline.AddProcessor([](std::string&) { throw std::runtime_error("boom"); }, {}, 1);
    recorder.Append("b", 2);
    EXPECT_THROW(recorder.Run(), std::runtime_error);
    failing.Dispose();
    EXPECT_EQ(recorder.Run(), "ab");
}

TEST(ProcessingPipeline, RegistrationsFromARunningProcessorWaitForTheNextRun) {
    Recorder recorder;
    bool registered = false;
    recorder.pipeline.AddProcessor([&](std::string& text) {
        text += "a";
        if (!std::exchange(registered, true)) recorder.Append("b");
    });
    // Its announcement makes a listener run the pipeline again while the outer run walks it.
    rx::Subscription rerun = recorder.pipeline.OnUpdated().Subscribe([&] { recorder.Run(); });
    EXPECT_EQ(recorder.Run(), "a");
    EXPECT_EQ(recorder.Run(), "ab");
}

TEST(PipelineView, ChangesExactlyWhenTheOutputChanges) {
    auto pipeline = std::make_shared<ProcessingPipeline<int>>();
    PipelineView<int> view = GetReadOnlyReactiveProperty(pipeline, 10);
    std::vector<int> heard;
    rx::Subscription listener = view.AsReadOnly().Subscribe([&](int value) { heard.push_back(value); });

    rx::Property<int> bonus(0);
    ModifierHandle add = pipeline->AddProcessor([&bonus](int value) { return value + bonus.Value(); },
                                                bonus.AsObservable().Select([] { return rx::Unit{}; }));
    bonus.Set(5);
    ModifierHandle zero = pipeline->AddProcessor([](int value) { return value; });
    zero.Dispose();
    add.Dispose();
    EXPECT_EQ(heard, (std::vector<int>{10, 15, 10}));
    EXPECT_EQ(view.Value(), 10);
}

TEST(PipelineView, FollowsAnObservableInput) {
    auto pipeline = std::make_shared<ProcessingPipeline<int>>();
    pipeline->AddProcessor([](int value) { return value * 3; });
    rx::Property<int> input(2);
    PipelineView<int> view = GetReadOnlyReactiveProperty(pipeline, input);
    EXPECT_EQ(view.Value(), 6);
    input.Set(4);
    EXPECT_EQ(view.Value(), 12);
    pipeline->AddProcessor([](int value) { return value + 1; });
    EXPECT_EQ(view.Value(), 13);
}

}  // namespace
}  // namespace px::processing_pipelines
