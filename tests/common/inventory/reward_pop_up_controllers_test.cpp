/*
 * Drives two pop-up controllers against a fake scene: one shows a whole reward list at once, the
 * other steps through entries one by one. In both, Show() returns a task, the pop-up opens when a
 * frame ends, and the task completes when the pop-up closes. Requests made while one is open wait
 * their turn. The fake scene logs loads and unloads, so its request list shows how often and in
 * what order scenes were touched. The first controller also reports closing mistakes to a crash
 * reporter, which is replaced by a recording one.
 */
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/inventory/rewards_pop_up_controller.h"
#include "common/inventory/sequential_rewards_pop_up_controller.h"
#include "core/tasks/frame_loop.h"
#include "fake_pop_up_scene.h"

namespace px::inventory {
namespace {

using ::testing::ElementsAre;
using testing::FakePopUpScene;
using ::testing::IsEmpty;

// Keeps plain log lines apart from reported exceptions, so a test can tell through which of the
// two a message came.
class RecordingCrashReporter final : public crash_reports::ICrashReporter {
public:
    void SetUserId(std::string_view) override {}
    void SetCollectionEnabled(bool) override {}
    void Log(std::string_view message) override { lines.emplace_back(message); }
    // An exception_ptr gives no direct access to its message, so it is rethrown and caught to read
    // what(). Something not derived from std::exception would pass through this handler.
    void LogException(std::exception_ptr error) override {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            nonFatal.emplace_back(e.what());
        }
    }
    std::vector<std::string> lines;
    std::vector<std::string> nonFatal;
};

class RewardsPopUpControllerTest : public ::testing::Test {
protected:
    tasks::testing::FrameLoop loop;
    std::shared_ptr<FakePopUpScene> scene = std::make_shared<FakePopUpScene>("s_RewardsPopUp");
    std::shared_ptr<RecordingCrashReporter> crashReporter = std::make_shared<RecordingCrashReporter>();
    // The scene given here is the default; a Show() call may name another one for its own request.
    RewardsPopUpController controller{scene, crashReporter};
};

// Steps through the points of one frame by hand to pin down the moment of opening: a request made
// in Update is still closed after PostLateUpdate and opens at EndOfFrame.
TEST_F(RewardsPopUpControllerTest, ARequestOpensAtTheEndOfItsFrameAndCompletesOnClose) {
    loop.Begin();
    loop.scheduler.RunPoint(tasks::FramePoint::Update);
    tasks::Task<> shown = controller.Show({StackableInventoryItem<int32_t>("hard-currency", 5)}, "Daily reward");
    loop.scheduler.RunPoint(tasks::FramePoint::LateUpdate);
    loop.scheduler.RunPoint(tasks::FramePoint::PostLateUpdate);
    EXPECT_FALSE(controller.IsPopUpOpen().Value());
    loop.scheduler.RunPoint(tasks::FramePoint::EndOfFrame);
    EXPECT_TRUE(controller.IsPopUpOpen().Value());
    EXPECT_EQ(controller.Title().Value(), "Daily reward");
    EXPECT_THAT(scene->requests, ElementsAre("load s_RewardsPopUp"));

    controller.ClosePopUp();
    // No frame is run in between, so closing completes the task and unloads the scene within the
    // call itself.
    EXPECT_TRUE(shown.IsDone());
    EXPECT_FALSE(controller.IsPopUpOpen().Value());
    EXPECT_THAT(scene->requests, ElementsAre("load s_RewardsPopUp", "unload s_RewardsPopUp"));
    // The last pop-up's values stay.
    EXPECT_EQ(controller.Title().Value(), "Daily reward");
    EXPECT_THAT(controller.Rewards(), ElementsAre(StackableInventoryItem<int32_t>("hard-currency", 5)));
    EXPECT_THAT(crashReporter->nonFatal, IsEmpty());
}

TEST_F(RewardsPopUpControllerTest, RequestsMadeWhileOpenOpenOneAfterAnother) {
    // An empty reward list is accepted by this controller, whereas the sequential one throws.
    tasks::Task<> first = controller.Show({}, "First");
    loop.Frame();
    tasks::Task<> second = controller.Show({}, "Second");
    tasks::Task<> third = controller.Show({}, "Third");
    // Extra frames don't replace the open pop-up; the queue moves on after ClosePopUp() and one
    // more frame.
    loop.Frames(3);
    EXPECT_EQ(controller.Title().Value(), "First");
    controller.ClosePopUp();
    loop.Frame();
    EXPECT_EQ(controller.Title().Value(), "Second");
    EXPECT_FALSE(third.IsDone());
    controller.ClosePopUp();
    loop.Frame();
    EXPECT_EQ(controller.Title().Value(), "Third");
    controller.ClosePopUp();
    EXPECT_TRUE(first.IsDone() && second.IsDone() && third.IsDone());
    // Three pop-ups, each with one load and one unload.
    EXPECT_EQ(scene->requests.size(), 6u);
}

TEST_F(RewardsPopUpControllerTest, ClosingWithNothingOpenIsReportedAndStillCloses) {
    // Nothing has been shown yet, so the title and scene in both messages are blank. The missing
    // task is reported as an exception, the missing scene as a log line.
    controller.ClosePopUp();
    EXPECT_THAT(
        crashReporter->nonFatal,
        ElementsAre("Completion source is null when trying to close the rewards pop-up for title:  | scene: ."));
    EXPECT_THAT(crashReporter->lines,
                ElementsAre("No last scene loader found when trying to close the rewards pop-up for title: ."));

    auto other = std::make_shared<FakePopUpScene>("s_LuckyWheel");
    tasks::Task<> shown = controller.Show(other, {}, "Spin");
    loop.Frame();
    controller.ClosePopUp();
    // The first close ended the task, but the title and scene of the last pop-up are remembered.
    // The second close therefore reports the missing task by name and unloads s_LuckyWheel again.
    controller.ClosePopUp();
    EXPECT_EQ(crashReporter->nonFatal.back(),
              "Completion source is null when trying to close the rewards pop-up for title: Spin | scene: "
              "s_LuckyWheel.");
    EXPECT_THAT(other->requests, ElementsAre("load s_LuckyWheel", "unload s_LuckyWheel", "unload s_LuckyWheel"));
    // The request named its own scene, so the controller's default one was not touched.
    EXPECT_THAT(scene->requests, IsEmpty());
    EXPECT_FALSE(controller.IsPopUpOpen().Value());
}

class SequentialRewardsPopUpControllerTest : public ::testing::Test {
protected:
    // Entries built from the same id compare equal, so a test can rebuild the expected value
    // instead of keeping it.
    static RewardPresentationData Entry(const char* id) {
        return {StackableInventoryItem<int32_t>(id, 1), "Congrats!"};
    }

    tasks::testing::FrameLoop loop;
    std::shared_ptr<FakePopUpScene> scene = std::make_shared<FakePopUpScene>("s_SequentialRewardsPopUp");
    SequentialRewardsPopUpController controller{scene};
};

TEST_F(SequentialRewardsPopUpControllerTest, StepsThroughTheEntriesAndClosesAfterTheLast) {
    const std::vector<RewardPresentationData> entries{Entry("a"), Entry("b"), Entry("c")};
    tasks::Task<> shown = controller.Show(entries);
    // Show() alone makes nothing current; the first entry appears once the frame has run.
    EXPECT_EQ(controller.CurrentReward().Value(), std::nullopt);
    loop.Frame();
    EXPECT_TRUE(controller.IsPopUpOpen().Value());
    EXPECT_EQ(controller.CurrentReward().Value(), entries[0]);
    controller.CompleteCurrentReward();
    EXPECT_EQ(controller.CurrentReward().Value(), entries[1]);
    controller.CompleteCurrentReward();
    EXPECT_EQ(controller.CurrentReward().Value(), entries[2]);
    EXPECT_FALSE(shown.IsDone());
    // Three entries need three completions. The last one closes the pop-up, completes the task,
    // clears the current reward and unloads the scene, with no frame in between.
    controller.CompleteCurrentReward();
    EXPECT_TRUE(shown.IsDone());
    EXPECT_FALSE(controller.IsPopUpOpen().Value());
    EXPECT_EQ(controller.CurrentReward().Value(), std::nullopt);
    EXPECT_THAT(scene->requests, ElementsAre("load s_SequentialRewardsPopUp", "unload s_SequentialRewardsPopUp"));
    // A second tap on the last entry finds nothing open.
    controller.CompleteCurrentReward();
    EXPECT_EQ(scene->requests.size(), 2u);
}

TEST_F(SequentialRewardsPopUpControllerTest, QueuesSequencesAndRefusesAnEmptyOne) {
    tasks::Task<> first = controller.Show(Entry("a"));
    tasks::Task<> second = controller.Show(Entry("b"));
    // Entries don't advance with time: after two frames "a" is still current, and the second
    // sequence is waiting behind it.
    loop.Frames(2);
    EXPECT_EQ(controller.CurrentReward().Value(), Entry("a"));
    controller.CompleteCurrentReward();
    EXPECT_TRUE(first.IsDone());
    // Between two sequences there is no current reward; the next one opens with the following
    // frame.
    EXPECT_EQ(controller.CurrentReward().Value(), std::nullopt);
    loop.Frame();
    EXPECT_EQ(controller.CurrentReward().Value(), Entry("b"));
    // The refusal comes out of the call itself, not through the returned task.
    EXPECT_THROW((void)controller.Show(std::vector<RewardPresentationData>()), std::invalid_argument);
    EXPECT_EQ(RewardPresentationData(SimpleInventoryItem("x"), "Title").overrideDescription, "");
}

}  // namespace
}  // namespace px::inventory
