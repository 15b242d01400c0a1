/*
 * Checks at which point of which frame a component's routine resumes, and what ends it. The walker
 * writes a journal line with the frame number after each wait; the tests step the engine frame by
 * frame and compare the journal. One test holds the task itself and reads its status.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/tasks/scheduler.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/scene.h"

namespace px::testing {
namespace {

using ::testing::ElementsAre;

// Notes where in the frame each of its routine's waits resumed.
class Walker : public scene::Component {
public:
    struct Settings {
        std::vector<std::string>* journal = nullptr;
        int restarts = 0;
    };
    explicit Walker(Settings settings) : settings_(settings) {}

    tasks::Task<> Walk() {
        Note("began");
        co_await tasks::Yield(tasks::FramePoint::EndOfFrame);  // a later point: this frame
        Note("end of frame");
        co_await tasks::Yield(tasks::FramePoint::EndOfFrame);  // the running point: the next frame
        Note("end of next frame");
        co_await tasks::NextFrame();
        Note("update");
        // The count is tested before it is lowered: with restarts at 1 the first walk starts
        // another, and the second sees 0 and ends.
        if (settings_.restarts-- > 0) StartRoutine(&Walker::Walk, this).Forget();
    }

protected:
    void Start() override { StartRoutine(&Walker::Walk, this).Forget(); }

private:
    void Note(std::string event) {
        settings_.journal->push_back(fmt::format("{} at frame {}", event, Time().frameCount));
    }
    Settings settings_;
};

class EngineTasksTest : public ::testing::Test, public EngineFixture {};

TEST_F(EngineTasksTest, RoutinesRunAtOnceAndResumeAtTheirPointsInFrameOrder) {
    Kept().CreateRoot("Walker").Add<Walker>({.journal = &journal, .restarts = 1});
    for (int i = 0; i < 6; ++i) Step();
    // The second walk begins in frame 3, the frame that started it, since a routine runs up to its
    // first wait at once.
    EXPECT_THAT(journal, ElementsAre("began at frame 1", "end of frame at frame 1", "end of next frame at frame 2",
                                     "update at frame 3", "began at frame 3", "end of frame at frame 3",
                                     "end of next frame at frame 4", "update at frame 5"));
    EXPECT_THAT(logger->errors, ::testing::IsEmpty());
}

TEST_F(EngineTasksTest, RoutinesDieSilentlyWhenTheirNodeIsDeactivatedAndNotWhenOnlyTheComponentIs) {
    scene::Node& node = Kept().CreateRoot("Walker");
    Walker& walker = node.Add<Walker>({.journal = &journal});
    Step();
    walker.SetEnabled(false);
    Step();
    EXPECT_EQ(journal.back(), "end of next frame at frame 2");
    walker.SetEnabled(true);
    // The routine is now waiting for frame 3. Deactivating the node ends it, so three more frames
    // add nothing.
    node.SetActive(false);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(journal.back(), "end of next frame at frame 2");
    EXPECT_THAT(logger->errors, ::testing::IsEmpty());
}

TEST_F(EngineTasksTest, ATaskAwaitingADestroyedComponentsRoutineSeesACancellation) {
    scene::Node& node = Kept().CreateRoot("Walker");
    Walker& walker = node.Add<Walker>({.journal = &journal});
    // Kept rather than forgotten, so that the status can be read once the component is gone.
    tasks::Task<> walk = walker.StartRoutine(&Walker::Walk, &walker);
    node.Destroy();
    Step();
    EXPECT_EQ(walk.Status(), tasks::TaskStatus::Cancelled);
}

}  // namespace
}  // namespace px::testing
