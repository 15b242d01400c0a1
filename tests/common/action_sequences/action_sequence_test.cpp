/*
 * Drives action sequences with tasks the test completes by hand and reads the order of events from
 * a shared journal. Work factories note their name when started and return a task that stays open
 * until its entry in `sources` is completed; callbacks note their name and are done at once. The
 * first two tests run a sequence directly, while the last two go through a manager, whose
 * sequences start when the frame loop reaches the manager's frame point. Entries in `sources` are
 * numbered by the order of the Work calls, not by the order in which the work runs.
 */
#include "common/action_sequences/action_sequence.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/action_sequences/action_sequence_manager.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/frame_loop.h"

namespace px::action_sequences {
namespace {

using tasks::CompletionSource;
using tasks::Task;
using tasks::testing::FrameLoop;

enum class Phase { Intro, Reward };

class SequenceTest : public testing::Test {
protected:
    Callback Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    // Work that notes its start and ends when its source completes.
    TaskFactory Work(std::string what) {
        // Each source sits behind its own unique_ptr, so the reference captured below stays valid
        // when the vector grows and moves its elements.
        auto& source = *sources.emplace_back(std::make_unique<CompletionSource<>>());
        return [this, what, &source] {
            journal.push_back(what);
            return source.GetTask();
        };
    }

    FrameLoop loop;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<CompletionSource<>>> sources;
};

TEST_F(SequenceTest, PositionsRunInOrderCallbacksFirstAndTogetherWithinOne) {
    ActionSequence sequence;
    // This is sources[0] although it runs last of the three work items; the tasks at 0.1 are
    // sources[1] and sources[2].
    Insert(sequence, Phase::Reward, Work("reward"));  // step 1; step 0 gets no sub-steps of its own yet
    InsertCallback(sequence, 0, 1, Note("callback 0.1"));
    Insert(sequence, 0, 1, Work("task 0.1 a"));
    Insert(sequence, 0, 1, Work("task 0.1 b"));
    InsertCallback(sequence, Phase::Intro, 0, Note("callback 0.0"));
    InsertCallback(sequence, 3, 0, Note("callback 3.0"));  // step 2 has no sub-steps and is skipped

    Task<> run = sequence.Run();
    // Run goes on within the call until it meets unfinished work. "callback 0.0" was inserted
    // after everything at 0.1 but still comes first, because position decides and not insertion
    // order.
    EXPECT_EQ(journal, (std::vector<std::string>{"callback 0.0", "callback 0.1", "task 0.1 a", "task 0.1 b"}));
    sources[1]->TrySetResult();
    // Both tasks at 0.1 must end before the sequence moves on, so finishing one of them adds
    // nothing to the four entries.
    EXPECT_EQ(journal.size(), 4u);
    sources[2]->TrySetResult();
    EXPECT_EQ(journal.back(), "reward");
    // Completing the last open task carries the sequence over the empty step 2, through the
    // callback at step 3 and to its end, all inside this call.
    sources[0]->TrySetResult();
    EXPECT_EQ(journal.back(), "callback 3.0");
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Succeeded);
    EXPECT_THROW(sequence.Insert(-1, 0, Work("never")), std::out_of_range);
}

TEST_F(SequenceTest, ChainOpensTheNextSubStepAndGroupJoinsTheLastThatHoldsWork) {
    ActionSequence sequence;
    EXPECT_EQ(sequence.Count(0), 0);
    Group(sequence, 0, Work("group into 0"));
    Chain(sequence, 0, Work("chain to 1"));
    // Joins sub-step 1, the last one holding work, and so runs before "chain to 1" although it was
    // added later.
    GroupCallback(sequence, 0, Note("callback with 1"));
    Group(sequence, 0, Work("group into 1"));
    ChainCallback(sequence, 0, Note("callback at 2"));  // callbacks are not counted
    // Sub-steps 0 and 1 hold work, so the count is 2 and the next Chain lands at index 2, beside
    // the callback already waiting there.
    EXPECT_EQ(sequence.Count(0), 2);
    Chain(sequence, 0, Work("chain to 2"));

    Task<> run = sequence.Run();
    sources[0]->TrySetResult();
    EXPECT_EQ(journal, (std::vector<std::string>{"group into 0", "callback with 1", "chain to 1", "group into 1"}));
    sources[1]->TrySetResult();
    sources[2]->TrySetResult();
    EXPECT_EQ(journal.back(), "chain to 2");
    EXPECT_EQ(journal[journal.size() - 2], "callback at 2");
    sources[3]->TrySetResult();
    EXPECT_TRUE(run.IsDone());
}

TEST_F(SequenceTest, TheManagerStartsEachFramesSequencesAtItsPoint) {
    ActionSequenceManager manager(tasks::FramePoint::LateUpdate);
    manager.Initialize();
    loop.Begin();
    Insert(manager.Get("popup"), 0, Work("first"));
    // Both Get calls fall in the same frame and reach the same sequence, which is why this work
    // later waits for "first" to finish.
    Insert(manager.Get("popup"), 1, Work("after first"));
    IActionSequence& nested = manager.GetNested("bar", "popup", 0);
    EXPECT_EQ(&manager.GetNested("bar", "popup", 0), &nested);
    InsertCallback(nested, 0, Note("nested"));
    // A sequence counts as running from the time it is filled, before its frame point has started
    // it.
    EXPECT_TRUE(manager.IsAnySequenceRunning().Value());
    loop.scheduler.RunPoint(tasks::FramePoint::Update);
    EXPECT_TRUE(journal.empty());
    loop.scheduler.RunPoint(tasks::FramePoint::LateUpdate);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "nested"}));  // the nested sequence ran once
    loop.scheduler.RunPoint(tasks::FramePoint::PostLateUpdate);
    loop.scheduler.RunPoint(tasks::FramePoint::EndOfFrame);

    loop.Begin();
    // The sequence from the last frame has already started, so Get gives a fresh one under the
    // same name; its work is sources[2] and starts without waiting for sources[0].
    Insert(manager.Get("popup"), 0, Work("second"));  // a new sequence beside the running one
    loop.RunPoints();
    EXPECT_EQ(journal.back(), "second");
    sources[2]->TrySetResult();
    sources[0]->TrySetResult();
    EXPECT_EQ(journal.back(), "after first");
    // The second sequence is finished, but the first still waits on sources[1], so the flag holds
    // until the last one ends.
    EXPECT_TRUE(manager.IsAnySequenceRunning().Value());
    sources[1]->TrySetResult();
    EXPECT_FALSE(manager.IsAnySequenceRunning().Value());
}

TEST_F(SequenceTest, AFailedSequenceIsLoggedAndCountedOutAndDisposeEndsThePasses) {
    ActionSequenceManager manager(tasks::FramePoint::Update);
    manager.Initialize();
    loop.Begin();
    // The exception does not leave RunPoints: it becomes one logged error, and the sequence no
    // longer counts as running.
    InsertCallback(manager.Get("broken"), 0, [] { throw std::runtime_error("callback broke"); });
    loop.RunPoints();
    EXPECT_EQ(loop.log.errors.size(), 1u);
    EXPECT_FALSE(manager.IsAnySequenceRunning().Value());

    manager.Dispose();
    loop.Begin();
    // Get still answers after Dispose, but no later frame starts what is put into the sequence.
    InsertCallback(manager.Get("late"), 0, Note("never"));
    loop.Frames(2);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace px::action_sequences
