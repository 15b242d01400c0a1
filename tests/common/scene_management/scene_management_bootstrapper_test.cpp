/*
 * Checks the start-up step that binds scenes: how a loading flag drives its scene, and which
 * bindings make the step fail. The normal case goes through the shared Build, while the failing
 * cases use RunStep, which hands back the task so that its status and error can be examined.
 */
#include "common/scene_management/scene_management_bootstrapper.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene_stack_fixture.h"

namespace px::scene_management {
namespace {

using ::testing::HasSubstr;

class SceneManagementStep : public testing::SceneStackTest {
protected:
    // Runs a step without expecting success. An error thrown while binding ends up in the returned
    // task and not in the caller. The step is stored in the fixture, so it outlives this call.
    tasks::Task<> RunStep(Bind bind) {
        container->Bind<action_queues::IActionQueue>(std::make_shared<action_queues::SequentialActionQueue>());
        step = std::make_shared<testing::TestScenesStep>(engine,
                                                         [this, bind](testing::TestScenesStep& s) { bind(*this, s); });
        tasks::Task<> run = step->Run(container, {});
        Frames(2);
        return run;
    }
};

TEST_F(SceneManagementStep, AManualLoaderIsTheFlagAndAnAlwaysTrueFlagKeepsItsSceneLoaded) {
    std::shared_ptr<rx::Property<bool>> always = std::make_shared<rx::Property<bool>>(true);
    Build([always](SceneStackTest& test, testing::TestScenesStep& step) {
        step.initialPage = test.Page(step, "Empty");
        test.Canvas("Overlay");
        step.BindScene("Overlay", always, false, nullptr, nullptr, true);
        test.Canvas("Map");
        step.BindSceneWithManualLoader("Map", false);
    });
    EXPECT_TRUE(Loaded("Overlay"));
    int changes = 0;
    // Subscribing delivers the current value at once, which counts as the first change. The first
    // Load turns the flag on and makes two; the second Load finds it on already and notifies
    // nobody.
    auto watch = Descriptor("Map")->ShouldBeLoaded().Subscribe([&changes] { ++changes; });
    Loader("Map").Load("first");
    Loader("Map").Load("second");
    EXPECT_EQ(changes, 2);  // the first delivery, then one change
    Frames(6);
    EXPECT_TRUE(Loaded("Map"));
    Loader("Map").Unload();
    Frames(6);
    EXPECT_FALSE(Loaded("Map"));
    EXPECT_TRUE(Loaded("Overlay"));
}

TEST_F(SceneManagementStep, ASecondBackgroundFailsTheStep) {
    tasks::Task<> run = RunStep([](SceneStackTest& test, testing::TestScenesStep& step) {
        step.initialPage = test.Page(step, "Empty");
        step.BindPopUpBackground("Background");
        step.BindPopUpBackground("Other");
    });
    ASSERT_EQ(run.Status(), tasks::TaskStatus::Failed);
    try {
        // Result throws the stored error again, which gives access to its text.
        run.Result();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "PopUp background scene is already bound.");
    }
}

TEST_F(SceneManagementStep, TwoScenesOfOneNameFailTheStep) {
    tasks::Task<> run = RunStep([](SceneStackTest& test, testing::TestScenesStep& step) {
        step.initialPage = test.Page(step, "Empty");
        // Empty is already bound as a page, and the other kind of binding does not make the
        // repeated name acceptable.
        step.BindSceneWithManualLoader("Empty", false);
    });
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Failed);
}

}  // namespace
}  // namespace px::scene_management
